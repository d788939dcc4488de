#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/online/cloud/user/timestamp.h"

namespace orvix::remotedata {

// One quest of a group in the player's document, keyed by its definition id.
struct RemoteQuest {
  static void Reflect(engine::TypeInfo<RemoteQuest>& type);

  RemoteQuest() = default;
  // A quest as first written: unclaimed, no progress.
  explicit RemoteQuest(std::int32_t definitionId) : Id(definitionId) {}

  std::int32_t Id = 0;
  bool Claimed = false;
  std::int64_t Progress = 0;
};

// One quest group in the player's document. Its quests are filled in by the part that writes it.
struct RemoteQuestGroup {
  static void Reflect(engine::TypeInfo<RemoteQuestGroup>& type);

  RemoteQuestGroup() = default;
  // A group as first written: nothing completed, claimed or removed yet.
  RemoteQuestGroup(std::int32_t groupId, std::int32_t layerId, engine::DateTime nextRefreshTime);

  std::int32_t Id = 0;
  bool Completed = false;
  std::int32_t Point = 0;
  std::int32_t LayerId = 0;
  Timestamp NextRefreshTime;
  std::optional<std::vector<std::int32_t>> PointClaimeds;
  std::vector<std::int32_t> RemovedQuests;
  std::optional<engine::OrderedMap<std::string, RemoteQuest>> Quests;
  bool Removed = false;
};

}  // namespace orvix::remotedata

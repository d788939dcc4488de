#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/online/cloud/user/timestamp.h"

namespace orvix::remotedata {

// One online-time reward of the period: which bundle was drawn for it, and whether it was claimed.
struct RewardOnlineRewardData {
  static void Reflect(engine::TypeInfo<RewardOnlineRewardData>& type);

  RewardOnlineRewardData() = default;
  // A reward as drawn, not yet claimed.
  RewardOnlineRewardData(std::int32_t id, std::int32_t rewardId) : Id(id), RewardId(rewardId) {}

  std::int32_t Id = 0;
  std::int32_t RewardId = 0;
  bool Claimed = false;
};

// The online-time rewards of the current period. A new one's period ends at the start of today.
struct RemoteOnlineReward {
  static void Reflect(engine::TypeInfo<RemoteOnlineReward>& type);

  RemoteOnlineReward();

  std::int32_t LayerId = 0;
  Timestamp NextRefreshTime;
  std::optional<engine::OrderedMap<std::string, RewardOnlineRewardData>> Datas;
  // Whole seconds of online time counted toward the next reward.
  std::int32_t DurationTime = 0;
};

}  // namespace orvix::remotedata

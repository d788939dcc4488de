#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "framework/data/actions/action_requirements.h"
#include "framework/data/base_data.h"
#include "framework/data/rewards/reward_detail.h"

namespace orvix {

// One quest: what the player must do, what claiming it gives, and the points it adds to its group's track. With
// `useMultiActions` it counts `requires_`; otherwise a stat requirement (statId not -1) comes before `require`.
class QuestDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<QuestDetail>& type);

  QuestDetail() = default;
  QuestDetail(std::string name, std::int32_t groupId)
      : BaseData(std::move(name)), groupId(groupId), reward(NewRewardDetail()) {}

  std::int32_t groupId = 0;
  std::string displayName;
  std::string description;
  engine::SpriteName icon;
  // Created when its group offers all of its quests.
  bool activeOnLoad = true;
  bool removeOnClaimed = false;
  // Always offered by a group with a quest limit.
  bool showAlways = false;
  std::int32_t serverId = 0;
  ActionRequire require;
  ActionRequires requires_;
  bool useMultiActions = false;
  StatRequireDetail statRequire;
  // Read records start with an empty bundle of id 0, so that loading draws no ids from the game's random source.
  std::shared_ptr<RewardDetail> reward = std::make_shared<RewardDetail>();
  // Quests of the same group that claiming this one brings in.
  std::vector<std::int32_t> activeOnCompleteds;
  std::int32_t slot = 0;
  std::int32_t point = 0;
  bool pointEnabled = false;
  // Left out of the in-game progress display.
  bool silent = false;
  bool isNavigation = false;
  std::int32_t navigationId = 0;
};

}  // namespace orvix

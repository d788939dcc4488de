#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "framework/data/actions/action_requirements.h"
#include "framework/data/assets/base_group_asset.h"
#include "framework/data/base_data.h"
#include "framework/data/rewards/reward_detail.h"

namespace orvix {

// A stat value to reach, and the reward granted once it is claimed.
class AchievementDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<AchievementDetail>& type);

  AchievementDetail() = default;
  AchievementDetail(std::string name, std::int32_t groupId) : BaseData(std::move(name)), groupId(groupId) {}

  std::int32_t groupId = 0;
  // Designer ordering only.
  std::int32_t priority = 0;
  std::string description;
  engine::SpriteName icon;
  bool removeOnClaimed = true;
  std::shared_ptr<RewardDetail> reward = NewRewardDetail();
  StatRequireDetail require;
};

// The game uses a group only to gather its achievements; the rest is designer data.
class AchievementGroupDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<AchievementGroupDetail>& type);

  AchievementGroupDetail() = default;
  explicit AchievementGroupDetail(std::string name) : BaseData(std::move(name)) {}

  std::int32_t priority = 0;
  std::string description;
  engine::SpriteName icon;
  bool removeOnClaimed = true;
  std::shared_ptr<RewardDetail> reward;
};

class AchievementAsset : public BaseGroupAsset<AchievementAsset, AchievementDetail, AchievementGroupDetail> {
 public:
  static void Reflect(engine::TypeInfo<AchievementAsset>& type);

  int GetGroupId(const AchievementDetail& data) const override { return data.groupId; }
  std::vector<std::shared_ptr<AchievementDetail>> Achievements() const { return Datas(); }
};

}  // namespace orvix

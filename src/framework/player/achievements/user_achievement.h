#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/data/save/base_user_data_group.h"
#include "framework/player/achievements/achievement.h"

namespace orvix {

class ConsumedRewards;

using UserAchievementBase = BaseUserDataGroup<Achievement, AchievementDetail, AchievementGroup, AchievementGroupDetail>;

// The player's achievements, one per definition, in their groups; kept on the device only. An achievement removed
// with its claim is remembered, so that no later load brings it back to be paid again.
class UserAchievement : public UserAchievementBase {
 public:
  static void Reflect(engine::TypeInfo<UserAchievement>& type);
  static std::shared_ptr<UserAchievement> Ins();

  bool HaveAchievementReward(int groupId);
  void Claim(const std::shared_ptr<Achievement>& achievement);

  bool CanCreateData(const std::shared_ptr<AchievementDetail>& detail,
                     const std::shared_ptr<AchievementGroup>& group) override;
  std::shared_ptr<Achievement> CreateNew(const std::shared_ptr<AchievementDetail>& detail) override;
  std::shared_ptr<AchievementDetail> FindDetail(int detailId) override;
  std::vector<std::shared_ptr<AchievementDetail>> FindDetailsByGroup(int groupId) override;
  std::shared_ptr<AchievementGroup> CreateNewGroup(const std::shared_ptr<AchievementGroupDetail>& groupDetail) override;
  std::shared_ptr<AchievementGroupDetail> FindGroupDetail(int groupId) override;
  std::shared_ptr<AchievementGroupDetail> FindGroupDetail(const std::shared_ptr<AchievementDetail>& detail) override;
  std::vector<std::shared_ptr<AchievementGroupDetail>> GroupDetails() override;

  // Definition ids of the achievements taken out by their claim.
  std::vector<std::int32_t> removedAchievements;
  engine::Event<std::shared_ptr<Achievement>> onAchievementAdded;
  engine::Event<std::shared_ptr<Achievement>> onAchievementRemoved;
  // With what the grant gave; null when it gave nothing.
  engine::Event<std::shared_ptr<Achievement>, const ConsumedRewards*> onAchievementClaimed;
};

}  // namespace orvix

/*
 * Pays out achievements and supplies the group container with definitions and new objects from the
 * achievement asset. A claim marks the achievement, grants the reward, raises the events and,
 * where the definition asks for it, takes the achievement out and records its id. CanCreateData
 * checks that record whenever it is asked about a definition.
 */
#include "framework/player/achievements/user_achievement.h"

#include <algorithm>
#include <string>

#include "framework/data/save/local_data.h"
#include "framework/player/rewards/reward_consumer.h"

namespace orvix {

void UserAchievement::Reflect(engine::TypeInfo<UserAchievement>& type) {
  type.Base<UserAchievementBase>().Field("removedAchievements", &UserAchievement::removedAchievements);
}

std::shared_ptr<UserAchievement> UserAchievement::Ins() { return LocalData::Get<UserAchievement>(); }

// True when at least one achievement of the group meets its stat and is still unpaid; an empty
// group gives false.
bool UserAchievement::HaveAchievementReward(int groupId) {
  std::shared_ptr<DataList> achievements = FindByGroup(groupId);
  return std::ranges::any_of(*achievements, [](const std::shared_ptr<Achievement>& achievement) {
    return achievement->CanClaim() && !achievement->claimed;
  });
}

void UserAchievement::Claim(const std::shared_ptr<Achievement>& achievement) {
  if (!achievement || !achievement->CanClaim() || achievement->claimed) return;
  // Held here because id and groupId are still read after Remove.
  std::shared_ptr<AchievementDetail> detail = achievement->Detail();
  if (!detail) return;
  // Marked before the grant, so a handler that calls Claim again during the payout is turned away
  // by the check above.
  achievement->SetClaimed(true);
  const ConsumedRewards* consumed = detail->reward ? RewardConsumer::ConsumeReward(*detail->reward, 1) : nullptr;
  onAchievementClaimed.Raise(achievement, consumed);
  if (detail->removeOnClaimed) {
    Remove(achievement);
    removedAchievements.push_back(detail->id);
    onAchievementRemoved.Raise(achievement);
  }
  // SetClaimed has already notified once, but before the grant and the removal; this second call
  // lets observers see the finished state.
  achievement->Notify();
  DirtyAndNotify({std::to_string(detail->groupId)});
}

// With 12 in removedAchievements, definition 12 gives false, and an id that is not listed gives
// true.
bool UserAchievement::CanCreateData(const std::shared_ptr<AchievementDetail>& detail,
                                    const std::shared_ptr<AchievementGroup>&) {
  return std::ranges::find(removedAchievements, detail->id) == removedAchievements.end();
}

std::shared_ptr<Achievement> UserAchievement::CreateNew(const std::shared_ptr<AchievementDetail>& detail) {
  return std::make_shared<Achievement>(*detail);
}

std::shared_ptr<AchievementDetail> UserAchievement::FindDetail(int detailId) {
  return AchievementAsset::Ins()->Find(detailId);
}

std::vector<std::shared_ptr<AchievementDetail>> UserAchievement::FindDetailsByGroup(int groupId) {
  return AchievementAsset::Ins()->FindByGroup(groupId);
}

std::shared_ptr<AchievementGroup> UserAchievement::CreateNewGroup(
    const std::shared_ptr<AchievementGroupDetail>& groupDetail) {
  return std::make_shared<AchievementGroup>(*groupDetail);
}

std::shared_ptr<AchievementGroupDetail> UserAchievement::FindGroupDetail(int groupId) {
  return AchievementAsset::Ins()->FindGroup(groupId);
}

std::shared_ptr<AchievementGroupDetail> UserAchievement::FindGroupDetail(
    const std::shared_ptr<AchievementDetail>& detail) {
  return detail ? AchievementAsset::Ins()->FindGroup(detail->groupId) : nullptr;
}

std::vector<std::shared_ptr<AchievementGroupDetail>> UserAchievement::GroupDetails() {
  return AchievementAsset::Ins()->Groups();
}

}  // namespace orvix

/*
 * Registers the achievement types under fixed names, each base ahead of the class whose Reflect
 * names it. The saved part's base goes by a shorter name than its four-argument C++ type.
 */
#include "framework/player/achievements/achievements_types.h"

#include "framework/player/achievements/user_achievement.h"

namespace orvix {

void RegisterAchievementsTypes() {
  engine::types::Register<DataObject<AchievementDetail>>("DataObject<AchievementDetail>");
  engine::types::Register<Achievement>("Achievement");
  engine::types::Register<GroupObject<AchievementGroupDetail>>("GroupObject<AchievementGroupDetail>");
  engine::types::Register<AchievementGroup>("AchievementGroup");
  engine::types::Register<UserAchievementBase>("BaseUserDataGroup<Achievement>");
  engine::types::Register<UserAchievement>("UserAchievement");
}

}  // namespace orvix

/*
 * Registers the reward node, the achievement widget and the achievement panel with the reflection,
 * each under the name of its class.
 */
#include "framework/ui/rewards/ui_rewards_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/rewards/ui_achievement.h"
#include "framework/ui/rewards/ui_achievement_group.h"
#include "framework/ui/rewards/ui_base_reward_node.h"

namespace orvix {

void RegisterUIRewardsTypes() {
  engine::types::Register<UIBaseRewardNode>("UIBaseRewardNode");
  engine::types::Register<UIAchievement>("UIAchievement");
  engine::types::Register<UIAchievementGroup>("UIAchievementGroup");
}

}  // namespace orvix

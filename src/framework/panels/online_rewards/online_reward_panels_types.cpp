/*
 * Registers the three online-reward components with the engine's type registry, under strings
 * equal to their class names.
 */
#include "framework/panels/online_rewards/online_reward_panels_types.h"

#include "engine/core/reflection.h"
#include "framework/panels/online_rewards/ui_online_reward.h"
#include "framework/panels/online_rewards/ui_online_reward_button.h"
#include "framework/panels/online_rewards/ui_online_reward_controller.h"

namespace orvix {

// The names are plain strings, so renaming a class leaves its registered name as it was.
void RegisterOnlineRewardPanelsTypes() {
  engine::types::Register<UIOnlineReward>("UIOnlineReward");
  engine::types::Register<UIOnlineRewardButton>("UIOnlineRewardButton");
  engine::types::Register<UIOnlineRewardController>("UIOnlineRewardController");
}

}  // namespace orvix

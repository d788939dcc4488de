/*
 * Registers the reward cells and the lists that hold them with the engine's type registry; the
 * string is separate from the C++ name, so renaming a class does not change its registered name.
 */
#include "framework/panels/rewards/reward_panels_types.h"

#include "engine/core/reflection.h"
#include "framework/panels/rewards/ui_consumed_reward.h"
#include "framework/panels/rewards/ui_consumed_rewards.h"
#include "framework/panels/rewards/ui_reward.h"
#include "framework/panels/rewards/ui_reward_detail.h"

namespace orvix {

void RegisterRewardPanelsTypes() {
  engine::types::Register<UIReward>("UIReward");
  engine::types::Register<UIRewardDetail>("UIRewardDetail");
  engine::types::Register<UIConsumedReward>("UIConsumedReward");
  engine::types::Register<UIConsumedRewards>("UIConsumedRewards");
}

}  // namespace orvix

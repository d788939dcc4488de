#include "framework/ui/rewards/ui_rewards_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/rewards/ui_base_reward_node.h"

namespace orvix {

void RegisterUIRewardsTypes() { engine::types::Register<UIBaseRewardNode>("UIBaseRewardNode"); }

}  // namespace orvix

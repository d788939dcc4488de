/*
 * Registers the slot type and the part that owns the slots with the engine, under the names given
 * as strings.
 */
#include "framework/player/online_rewards/online_rewards_types.h"

#include "engine/core/reflection.h"
#include "framework/player/online_rewards/online_reward.h"
#include "framework/player/online_rewards/user_online_reward.h"

namespace orvix {

void RegisterOnlineRewardsTypes() {
  engine::types::Register<OnlineReward>("OnlineReward");
  engine::types::Register<UserOnlineReward>("UserOnlineReward");
}

}  // namespace orvix

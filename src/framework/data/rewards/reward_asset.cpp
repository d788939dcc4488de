/*
 * Binds the invite steps and the asset holding them to the reflection; a step also binds its
 * Cloneable base.
 */
#include "framework/data/rewards/reward_asset.h"

namespace orvix {

void InviteReward::Reflect(engine::TypeInfo<InviteReward>& type) {
  type.Base<Cloneable>().Field("require", &InviteReward::require).Field("rewardDetail", &InviteReward::rewardDetail);
}

void RewardAsset::Reflect(engine::TypeInfo<RewardAsset>& type) {
  type.Field("testInviteReward", &RewardAsset::testInviteReward).Field("inviteRewards", &RewardAsset::inviteRewards);
}

}  // namespace orvix

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/rewards/reward_detail.h"
#include "framework/data/schema/cloneable.h"
#include "framework/data/singleton_asset.h"

namespace orvix {

// One step of the invite rewards: what `require` accepted invites earn, granted once.
class InviteReward : public Cloneable {
 public:
  static void Reflect(engine::TypeInfo<InviteReward>& type);

  std::int32_t require = 0;
  std::shared_ptr<RewardDetail> rewardDetail = std::make_shared<RewardDetail>();
};

// The rewards for inviting friends.
class RewardAsset : public SingletonAsset<RewardAsset> {
 public:
  static void Reflect(engine::TypeInfo<RewardAsset>& type);

  bool testInviteReward = false;
  std::vector<std::shared_ptr<InviteReward>> inviteRewards;
};

}  // namespace orvix

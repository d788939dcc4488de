/*
 * Holds the saved state of one online-time slot and resolves its definition by id when asked, so
 * the minutes shown follow the asset as it stands.
 */
#include "framework/player/online_rewards/online_reward.h"

#include <utility>

#include "framework/data/navigation/online_reward_asset.h"
#include "framework/data/rewards/reward_detail.h"

namespace orvix {

void OnlineReward::Reflect(engine::TypeInfo<OnlineReward>& type) {
  type.Field("id", &OnlineReward::id)
      .Field("rewardId", &OnlineReward::rewardId)
      .Field("claimed", &OnlineReward::claimed);
}

// rewardId is read before std::move empties reward, because members initialize in declaration
// order and Reward is declared last.
OnlineReward::OnlineReward(std::int32_t id, std::shared_ptr<RewardDetail> reward)
    : id(id), rewardId(reward ? reward->id : 0), Reward(std::move(reward)) {}

std::shared_ptr<OnlineRewardDetail> OnlineReward::Detail() const {
  OnlineRewardAsset* asset = OnlineRewardAsset::Ins();
  return asset ? asset->Find(id) : nullptr;
}

std::string OnlineReward::ToString() const {
  std::shared_ptr<OnlineRewardDetail> detail = Detail();
  return std::to_string(detail ? detail->minutes : 0) + " Minutes";
}

}  // namespace orvix

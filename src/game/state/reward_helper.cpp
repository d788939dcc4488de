/*
 * Assembles reward bundles and adjusts single rewards. Both create functions start from a new
 * bundle and pass each reward through AddRewardOj, which keeps the flat list and the lists by kind
 * in step.
 */
#include "game/state/reward_helper.h"

#include <utility>

#include "framework/data/rewards/reward_records.h"

namespace game {

using orvix::RewardDetail;
using orvix::RewardObject;
using orvix::RewardType;

std::shared_ptr<RewardDetail> RewardHelper::CreateNewRewardDetail(const RewardObject& rewardObject) {
  return AddRewardOj(orvix::NewRewardDetail(), rewardObject);
}

std::shared_ptr<RewardDetail> RewardHelper::CreateNewRewardDetail(const std::vector<RewardObject>& rewardObjects) {
  std::shared_ptr<RewardDetail> detail = orvix::NewRewardDetail();
  // Order and duplicates are kept; an empty input gives a bundle with nothing added.
  for (const RewardObject& reward : rewardObjects) AddRewardOj(detail, reward);
  return detail;
}

std::shared_ptr<RewardDetail> RewardHelper::AddRewardOj(std::shared_ptr<RewardDetail> rewardDetail,
                                                        const RewardObject& rewardObject) {
  // A null bundle is handed back as it came, and the reward is not added.
  if (!rewardDetail) return rewardDetail;
  rewardDetail->Rewards().push_back(rewardObject);
  switch (rewardObject.type) {
    case RewardType::Currency: rewardDetail->currencies.push_back(rewardObject.currency); break;
    case RewardType::Item: rewardDetail->items.push_back(rewardObject.item); break;
    case RewardType::Chest: rewardDetail->chests.push_back(rewardObject.chest); break;
    case RewardType::Stat: rewardDetail->stats.push_back(rewardObject.stat); break;
    // A reward without a kind appears in the flat list only.
    case RewardType::None: break;
  }
  return rewardDetail;
}

RewardObject& RewardHelper::ChangeData(RewardObject& rewardObject, int amount,
                                       const std::optional<engine::SpriteName>& icon) {
  std::shared_ptr<orvix::BaseReward> reward = rewardObject.OriginReward();
  // Nothing is changed here, not even the icon, when the reward has no kind or no origin.
  if (rewardObject.type == RewardType::None || !reward) return rewardObject;
  if (rewardObject.type == RewardType::Stat) {
    rewardObject.stat->value = amount;
  } else {
    // Equal ends leave no spread: 25 becomes the range 25 to 25. Whole numbers above 16,777,216
    // may be rounded by the float.
    reward->amount = orvix::Range::By(static_cast<float>(amount), static_cast<float>(amount));
  }
  if (icon) reward->icon = *icon;
  return rewardObject;
}

RewardObject RewardHelper::CreateRewardObject(int rewardId) {
  auto reward = std::make_shared<orvix::CurrencyReward>();
  reward->contentId = rewardId;
  reward->amount = orvix::Range::By(1, 1);
  return RewardObject(std::move(reward));
}

}  // namespace game

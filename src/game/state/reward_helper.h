#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/data/rewards/reward_object.h"

namespace game {

// Builds reward bundles from single rewards and sets a reward's amount.
class RewardHelper {
 public:
  static std::shared_ptr<orvix::RewardDetail> CreateNewRewardDetail(const orvix::RewardObject& rewardObject);
  static std::shared_ptr<orvix::RewardDetail> CreateNewRewardDetail(
      const std::vector<orvix::RewardObject>& rewardObjects);
  // Appends to the flat list and to the list of the reward's kind.
  static std::shared_ptr<orvix::RewardDetail> AddRewardOj(std::shared_ptr<orvix::RewardDetail> rewardDetail,
                                                          const orvix::RewardObject& rewardObject);
  // A stat reward gets the value, the others the amount range [amount, amount]; the icon is replaced when given.
  static orvix::RewardObject& ChangeData(orvix::RewardObject& rewardObject, int amount,
                                         const std::optional<engine::SpriteName>& icon = std::nullopt);
  // A currency reward of one unit of that currency.
  static orvix::RewardObject CreateRewardObject(int rewardId);
};

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/panels/rewards/ui_reward.h"
#include "framework/ui/lists/ui_list_container.h"

namespace orvix {

// The reward cells of one bundle: the UIReward cells under this object show the bundle's rewards in its order of
// kinds (chests, currencies, items, stats), the first cell copied for more, the surplus hidden.
class UIRewardDetail : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIRewardDetail>& type);

  // Replaces what was shown.
  virtual void SetData(std::shared_ptr<orvix::RewardDetail> bundle);
  // Shows a plain list as a bundle of its own, which holds only that flat list.
  virtual void SetData(std::vector<RewardObject> rewards);

  // The cells under this object, hidden ones too, gathered on first read.
  const std::vector<engine::Handle<UIReward>>& UIRewards();
  // None before the first SetData.
  const std::shared_ptr<orvix::RewardDetail>& GetRewardDetail() const { return rewardDetail_; }

  UIListContainer<RewardObject, UIReward> listContainer;

 private:
  std::shared_ptr<orvix::RewardDetail> rewardDetail_;
  std::vector<engine::Handle<UIReward>> uiRewards_;
  bool gathered_ = false;
};

}  // namespace orvix

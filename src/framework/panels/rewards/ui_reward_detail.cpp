/*
 * Passes a bundle's rewards to the list container, which shows them in the cells under this
 * object.
 */
#include "framework/panels/rewards/ui_reward_detail.h"

#include <utility>

#include "engine/scene/scene_object.h"

namespace orvix {

void UIRewardDetail::Reflect(engine::TypeInfo<UIRewardDetail>& type) { type.Base<engine::Component>(); }

void UIRewardDetail::SetData(std::shared_ptr<orvix::RewardDetail> bundle) {
  rewardDetail_ = std::move(bundle);
  if (!rewardDetail_) {
    // An empty list is set so that the cells of the previous bundle do not stay on show.
    listContainer.SetList(&Owner(), std::vector<RewardObject>());
    return;
  }
  listContainer.SetList(&Owner(), rewardDetail_->Rewards());
}

void UIRewardDetail::SetData(std::vector<RewardObject> rewards) {
  // The call goes through the virtual overload, so a derived class that changes how bundles are
  // shown changes plain lists with it.
  SetData(std::make_shared<orvix::RewardDetail>(std::make_shared<std::vector<RewardObject>>(std::move(rewards))));
}

const std::vector<engine::Handle<UIReward>>& UIRewardDetail::UIRewards() {
  if (!gathered_) {
    gathered_ = true;
    for (UIReward* cell : Owner().GetComponentsInChildren<UIReward>(true)) uiRewards_.emplace_back(cell);
  }
  return uiRewards_;
}

}  // namespace orvix

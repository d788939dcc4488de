/*
 * Stores a copy of a grant's result and has the list container show its entries in cells under
 * this object.
 */
#include "framework/panels/rewards/ui_consumed_rewards.h"

#include "engine/scene/scene_object.h"

namespace orvix {

void UIConsumedRewards::Reflect(engine::TypeInfo<UIConsumedRewards>& type) { type.Base<engine::Component>(); }

void UIConsumedRewards::SetData(const ConsumedRewards& results) {
  rewardResults_ = results;
  listContainer.SetList(&Owner(), rewardResults_.list);
}

const std::vector<engine::Handle<UIConsumedReward>>& UIConsumedRewards::UIRewards() {
  // The cells are gathered once, so read them after SetData has made them.
  if (!gathered_) {
    gathered_ = true;
    for (UIConsumedReward* cell : Owner().GetComponentsInChildren<UIConsumedReward>(true))
      uiRewards_.emplace_back(cell);
  }
  return uiRewards_;
}

}  // namespace orvix

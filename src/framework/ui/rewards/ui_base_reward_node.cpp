/*
 * Shows one reward as its owner dictates and passes taps on. The owner calls the setters; a tap
 * goes from the button through the virtual OnClaimClicked to the onClaimClicked event, where the
 * owner listens. Nothing is claimed here.
 */
#include "framework/ui/rewards/ui_base_reward_node.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace orvix {

void UIBaseRewardNode::Reflect(engine::TypeInfo<UIBaseRewardNode>& type) {
  type.Base<engine::Component>()
      .Field("reward", &UIBaseRewardNode::reward)
      .Field("claimNode", &UIBaseRewardNode::claimNode)
      .Field("lockedNode", &UIBaseRewardNode::lockedNode)
      .Field("claimedNode", &UIBaseRewardNode::claimedNode)
      .Field("claimButton", &UIBaseRewardNode::claimButton)
      .Field("onClaimClicked", &UIBaseRewardNode::onClaimClicked)
      .Method("OnClaimClicked", &UIBaseRewardNode::OnClaimClicked);
}

void UIBaseRewardNode::Start() {
  if (claimButton) claimButton->onClick.Add([this] { OnClaimClicked(); }, this);
}

void UIBaseRewardNode::SetReward(std::shared_ptr<RewardDetail> bundle) {
  if (!reward) {
    engine::LogError("The reward node {} has no reward list to show its bundle", Owner().Path());
    return;
  }
  reward->SetData(std::move(bundle));
}

void UIBaseRewardNode::SetUnlocked(bool unlocked) {
  if (lockedNode) lockedNode->SetActive(!unlocked);
}

void UIBaseRewardNode::SetCanClaim(bool canClaim) {
  if (claimNode) claimNode->SetActive(canClaim);
  // The button follows the picture, so a reward that cannot be claimed does not take taps.
  if (claimButton) claimButton->interactable = canClaim;
}

void UIBaseRewardNode::SetClaimed(bool claimed) {
  if (claimedNode) claimedNode->SetActive(claimed);
}

// An override that does not call this must raise the event itself, or the listeners never hear of
// the tap.
void UIBaseRewardNode::OnClaimClicked() { onClaimClicked.Raise(); }

}  // namespace orvix

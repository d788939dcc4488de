/*
 * Shows one threshold reward as locked, claimable or claimed, and passes a tap to onClaimed. Its
 * owner decides the state through two setters, each of which redraws at once.
 */
#include "framework/panels/gacha/ui_spin_point_reward.h"

#include <string>
#include <utility>

#include "engine/scene/scene_object.h"

namespace orvix {

void UISpinPointReward::Reflect(engine::TypeInfo<UISpinPointReward>& type) {
  type.Base<engine::Component>()
      .Field("pointText", &UISpinPointReward::pointText)
      .Field("lockNode", &UISpinPointReward::lockNode)
      .Field("canClaimNode", &UISpinPointReward::canClaimNode)
      .Field("claimedNode", &UISpinPointReward::claimedNode)
      .Field("button", &UISpinPointReward::button);
}

void UISpinPointReward::Start() {
  if (!button) return;
  button->onClick.Add(
      [this] {
        if (onClaimed) onClaimed(*this);
      },
      this);
}

void UISpinPointReward::SetData(std::shared_ptr<PointReward> reward) {
  reward_ = std::move(reward);
  if (pointText && reward_) pointText->SetText(std::to_string(reward_->point));
}

void UISpinPointReward::SetUnlocked(bool value) {
  unlocked = value;
  UpdateUI();
}

void UISpinPointReward::SetCanClaim(bool value) {
  canClaimed = value;
  UpdateUI();
}

// Exactly one of the three states holds. Until the threshold is reached the reward is locked,
// whatever canClaimed says; after that, canClaimed true means it is waiting to be taken and false
// means it is shown as claimed. The button works only in the waiting state.
void UISpinPointReward::UpdateUI() {
  if (lockNode) lockNode->SetActive(!unlocked);
  if (canClaimNode) canClaimNode->SetActive(unlocked && canClaimed);
  if (claimedNode) claimedNode->SetActive(unlocked && !canClaimed);
  if (button) button->interactable = unlocked && canClaimed;
}

}  // namespace orvix

/*
 * Draws one step from two flags, reached and still claimable, which its owner sets through
 * SetUnlocked and SetCanClaim; both setters redraw the nodes, the button and its animation. A
 * click only runs OnCheckClaimRewardHandle, while ClaimReward is what reports to the owner.
 */
#include "framework/panels/quests/ui_quest_point_reward.h"

#include <string>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/tween/object_alpha.h"

namespace orvix {
namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kDimmed = 0.5f;

}  // namespace

void UIQuestPointReward::Reflect(engine::TypeInfo<UIQuestPointReward>& type) {
  type.Base<engine::Component>()
      .Field("pointText", &UIQuestPointReward::pointText)
      .Field("lockNode", &UIQuestPointReward::lockNode)
      .Field("canClaimNode", &UIQuestPointReward::canClaimNode)
      .Field("claimedNode", &UIQuestPointReward::claimedNode)
      .Field("button", &UIQuestPointReward::button)
      .Field("notifyObj", &UIQuestPointReward::notifyObj)
      .Method("OnClick", &UIQuestPointReward::OnClick)
      .Method("ClaimReward", &UIQuestPointReward::ClaimReward);
}

void UIQuestPointReward::OnCreate() {
  if (button) button->onClick.Add([this] { OnClick(); }, this);
}

void UIQuestPointReward::SetData(std::shared_ptr<PointReward> reward) {
  reward_ = std::move(reward);
  if (pointText && reward_) pointText->SetText(std::to_string(reward_->point));
}

void UIQuestPointReward::OnClick() {
  if (OnCheckClaimRewardHandle) OnCheckClaimRewardHandle();
}

void UIQuestPointReward::ClaimReward() {
  // The owner hears first, so a claim made in onClaimed is done before OnClaimRewardHandle runs.
  if (onClaimed) onClaimed(*this);
  if (OnClaimRewardHandle) OnClaimRewardHandle();
  if (notifyObj) notifyObj->SetActive(false);
}

engine::TweenAnimation* UIQuestPointReward::BtnAnim() {
  // The flag records the search rather than its result, so a button without an animation is not
  // searched again at each redraw.
  if (!animLooked_) {
    animLooked_ = true;
    if (button) btnAnim_ = button->Owner().GetComponent<engine::TweenAnimation>();
  }
  return btnAnim_.Get();
}

void UIQuestPointReward::SetUnlocked(bool value) {
  unlocked_ = value;
  ShowState();
}

void UIQuestPointReward::SetCanClaim(bool value) {
  canClaimed_ = value;
  ShowState();
  // Only this setter fades the face, so a caller that changes both flags sets the unlocked one
  // first, as the track's SetValue does; otherwise the fade would follow the old flag.
  FadeButtonFace();
}

void UIQuestPointReward::ShowState() {
  const bool claimable = Claimable();
  if (lockNode) lockNode->SetActive(!unlocked_);
  if (canClaimNode) canClaimNode->SetActive(claimable);
  // Not unlocked shows the lock, unlocked and claimable the claim node, unlocked and no longer
  // claimable this one; the flags allow just one of the three at a time.
  if (claimedNode) claimedNode->SetActive(unlocked_ && !canClaimed_);
  if (button) button->interactable = claimable;
  if (engine::TweenAnimation* anim = BtnAnim()) {
    if (claimable) {
      anim->Play();
    } else {
      anim->Rewind();
    }
  }
}

// The button's first child is its picture and its second its text.
void UIQuestPointReward::FadeButtonFace() {
  if (!button) return;
  const auto& children = button->Owner().Children();
  const float alpha = Claimable() ? 1.f : kDimmed;
  for (std::size_t i = 0; i < children.size() && i < 2; ++i) {
    engine::tween::Fade(engine::Handle<engine::SceneObject>(*children[i]), alpha, kFadeSeconds);
  }
}

}  // namespace orvix

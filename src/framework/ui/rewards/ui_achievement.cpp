/*
 * Shows one achievement and redraws it whenever the achievement notifies. SetData and the enable
 * and disable calls only manage the subscription; all the filling is done in OnNotify, from the
 * bound achievement and not from the arguments. Each widget part is optional and is skipped when
 * not wired.
 */
#include "framework/ui/rewards/ui_achievement.h"

#include <utility>

#include "engine/scene/scene_object.h"

namespace orvix {

void UIAchievement::Reflect(engine::TypeInfo<UIAchievement>& type) {
  type.Base<engine::Component>()
      .Field("titleText", &UIAchievement::titleText)
      .Field("descriptionText", &UIAchievement::descriptionText)
      .Field("claimedText", &UIAchievement::claimedText)
      .Field("icon", &UIAchievement::icon)
      .Field("progress", &UIAchievement::progress)
      .Field("rewardContainer", &UIAchievement::rewardContainer)
      .Field("claimButton", &UIAchievement::claimButton);
}

void UIAchievement::OnCreate() { hasClaimButton_ = static_cast<bool>(claimButton); }

void UIAchievement::OnEnable() {
  if (achievement_) achievement_->Subscibe(*this);
}

void UIAchievement::OnDisable() {
  if (achievement_) achievement_->Unsubcribe(*this);
}

void UIAchievement::OnDestroy() {
  if (achievement_) achievement_->Unsubcribe(*this);
}

void UIAchievement::SetData(std::shared_ptr<orvix::Achievement> achievement) {
  // The old achievement is left before the pointer is replaced, as afterwards there would be no
  // way to reach it. Passing null just ends the binding.
  if (achievement_) achievement_->Unsubcribe(*this);
  achievement_ = std::move(achievement);
  if (achievement_) achievement_->Subscibe(*this);
}

void UIAchievement::OnNotify(IObservable&, std::span<const std::string>) {
  if (!achievement_) return;
  std::shared_ptr<AchievementDetail> detail = achievement_->Detail();
  // Without a detail there is nothing to draw from, so the widget keeps its present contents.
  if (!detail) return;
  if (titleText) titleText->SetText(detail->name);
  if (descriptionText) descriptionText->SetText(detail->description);
  if (icon) icon->SetSprite(detail->icon.name);
  if (progress) progress->SetProgress(achievement_->GetProgress(), achievement_->Require().value, 0);
  if (rewardContainer) rewardContainer->SetData(detail->reward);
  if (claimedText && achievement_->Claimed()) claimedText->SetText("Claimed");
  if (claimButton) claimButton->interactable = achievement_->CanClaim() && !achievement_->Claimed();
}

}  // namespace orvix

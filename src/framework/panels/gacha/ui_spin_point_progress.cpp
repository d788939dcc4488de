/*
 * Places the point rewards along a track and pays them out when they are claimed. SetSpin has to
 * come first: it finds the largest threshold, which scales both the bar and the positions, and
 * builds the widgets. SetValue then refreshes the bar and each widget's state.
 */
#include "framework/panels/gacha/ui_spin_point_progress.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "framework/player/rewards/reward_consumer.h"

namespace orvix {

void UISpinPointProgress::Reflect(engine::TypeInfo<UISpinPointProgress>& type) {
  type.Base<engine::Component>()
      .Field("progressMeter", &UISpinPointProgress::progressMeter)
      .Field("rewardContainer", &UISpinPointProgress::rewardContainer);
}

void UISpinPointProgress::SetSpin(std::shared_ptr<orvix::Spin> spin) {
  std::shared_ptr<SpinDetail> detail = spin ? spin->Detail() : nullptr;
  if (!detail || detail->pointRewards.empty()) return;
  spin_ = std::move(spin);
  maxRequired_ = 0;
  for (const auto& reward : detail->pointRewards) {
    // Takes the maximum over all the rewards, so they need not be sorted by threshold.
    if (reward) maxRequired_ = std::max(maxRequired_, reward->point);
  }
  listContainer.SetList(rewardContainer.Get(), detail->pointRewards, [this](UISpinPointReward& widget) {
    widget.onClaimed = [this](UISpinPointReward& clicked) { OnRewardClicked(clicked); };
  });
  PlaceRewards();
}

void UISpinPointProgress::PlaceRewards() {
  auto* track = rewardContainer ? rewardContainer->GetComponent<engine::RectTransform>() : nullptr;
  // Without a positive maximum there is no scale, and the division below would be by zero.
  if (!track || maxRequired_ <= 0) return;
  const float xMin = track->Rect().min.x;
  const float width = track->Rect().size.x;
  for (const engine::Handle<UISpinPointReward>& widget : listContainer.UIList()) {
    if (!widget || !widget->Reward()) continue;
    auto* place = widget->GetComponent<engine::RectTransform>();
    // With a maximum of 50, a threshold of 25 has a share of 0.5; on a track 400 wide that starts
    // at -200 it lands at 0.
    float share = static_cast<float>(widget->Reward()->point) / static_cast<float>(maxRequired_);
    if (place) place->SetAnchoredPosition({xMin + share * width, 0});
  }
}

void UISpinPointProgress::SetValue(std::int32_t point) {
  if (!spin_) return;
  if (progressMeter && maxRequired_ > 0) {
    // The ratio can pass 1: 60 points against a maximum of 50 give 1.2 and the text 60/50.
    progressMeter->SetPercent(static_cast<float>(point) / static_cast<float>(maxRequired_));
    progressMeter->SetText(std::to_string(point) + "/" + std::to_string(maxRequired_));
  }
  for (const engine::Handle<UISpinPointReward>& widget : listContainer.UIList()) {
    if (!widget || !widget->Reward()) continue;
    widget->SetUnlocked(point >= widget->Reward()->point);
    widget->SetCanClaim(spin_->CanClaim(widget->Reward()->point));
  }
}

void UISpinPointProgress::OnRewardClicked(UISpinPointReward& widget) {
  // Asks the spin again at the tap instead of relying on the state the widget last showed.
  if (spin_ && widget.Reward() && spin_->CanClaim(widget.Reward()->point)) DoClaimReward(widget, 1);
}

// Does not check CanClaim itself, so callers must. The claim is recorded by threshold alone, and
// the widget then changes from claimable to claimed.
void UISpinPointProgress::DoClaimReward(UISpinPointReward& widget, int multiply) {
  if (!spin_ || !widget.Reward()) return;
  if (widget.Reward()->reward) RewardConsumer::ConsumeReward(*widget.Reward()->reward, multiply);
  spin_->DoClaim(widget.Reward()->point);
  widget.SetCanClaim(false);
}

}  // namespace orvix

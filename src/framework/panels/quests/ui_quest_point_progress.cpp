/*
 * Spreads a group's point rewards along a bar and keeps bar and widgets in step with the points.
 * SetQuestGroup has to come before SetValue: it finds the largest step, which scales both the bar
 * and the widget positions, and fills the list that SetValue walks. A click returns through the
 * widget's onClaimed to OnRewardClicked, which asks the group before DoClaimReward pays.
 */
#include "framework/panels/quests/ui_quest_point_progress.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "framework/player/quests/quest_group.h"
#include "framework/player/rewards/reward_consumer.h"

namespace orvix {

void UIQuestPointProgress::Reflect(engine::TypeInfo<UIQuestPointProgress>& type) {
  type.Base<engine::Component>()
      .Field("progressText", &UIQuestPointProgress::progressText)
      .Field("progressMeter", &UIQuestPointProgress::progressMeter)
      .Field("rewardContainer", &UIQuestPointProgress::rewardContainer);
}

void UIQuestPointProgress::SetQuestGroup(std::shared_ptr<QuestGroup> group) {
  std::shared_ptr<QuestGroupDetail> detail = group ? group->Detail() : nullptr;
  // Checked before a member changes, so a null group or one without point rewards leaves an
  // earlier binding as it was.
  if (!detail || detail->pointRewards.empty()) return;
  questGroup_ = std::move(group);
  maxRequired_ = 0;
  for (const std::shared_ptr<PointReward>& step : detail->pointRewards) {
    if (step) maxRequired_ = std::max(maxRequired_, step->point);
  }
  if (!rewardContainer) return;
  listContainer.SetList(rewardContainer.Get(), detail->pointRewards, [this](UIQuestPointReward& widget) {
    Place(widget);
    widget.onClaimed = [this](UIQuestPointReward& claimed) { OnRewardClicked(claimed); };
  });
}

// At its share of the track's width; by anchors, so that it holds before the track is first laid out.
void UIQuestPointProgress::Place(UIQuestPointReward& widget) const {
  auto* place = widget.Owner().GetComponent<engine::RectTransform>();
  if (!place || !widget.Reward() || maxRequired_ <= 0) return;
  // With steps at 20, 50 and 100 the largest is 100, so the step at 50 gets 0.5, the middle of the
  // track. The casts keep integer division from turning that into 0.
  const float share = static_cast<float>(widget.Reward()->point) / static_cast<float>(maxRequired_);
  place->SetAnchors({share, 0.5f}, {share, 0.5f});
  place->SetAnchoredPosition({0.f, 0.f});
}

void UIQuestPointProgress::SetValue(int point) {
  if (progressText) progressText->SetText(std::to_string(point) + "/" + std::to_string(maxRequired_));
  if (progressMeter) {
    // Points past the last step keep the bar full: 120 of 100 clamps to 1, while the text still
    // reads 120/100.
    const float share = maxRequired_ > 0 ? std::clamp(static_cast<float>(point) / maxRequired_, 0.f, 1.f) : 0.f;
    if (progressMeter->Owner().ActiveInHierarchy()) {
      progressMeter->MoveTo(share);
    } else {
      progressMeter->SetValue(share);
    }
  }
  if (!questGroup_) return;
  for (const engine::Handle<UIQuestPointReward>& widget : listContainer.UIList()) {
    if (!widget || !widget->Reward()) continue;
    const int step = widget->Reward()->point;
    widget->SetUnlocked(point >= step);
    // The two flags choose the widget's look together: unlocked with no claim left shows as
    // claimed.
    widget->SetCanClaim(questGroup_->CanClaim(step));
  }
}

void UIQuestPointProgress::OnRewardClicked(UIQuestPointReward& widget) {
  if (!questGroup_ || !widget.Reward()) return;
  const int step = widget.Reward()->point;
  // A step not reached yet pays nothing, whatever called.
  if (questGroup_->CanClaim(step) && questGroup_->Point() >= step) DoClaimReward(widget, 1);
}

void UIQuestPointProgress::DoClaimReward(UIQuestPointReward& widget, int multiply) {
  // The local pointer keeps the group alive until DoClaim, even if questGroup_ is replaced while
  // the reward is paid.
  std::shared_ptr<QuestGroup> group = questGroup_;
  const std::shared_ptr<PointReward>& step = widget.Reward();
  if (step->reward) RewardConsumer::ConsumeReward(*step->reward, multiply);
  // A step without a reward is still recorded as claimed; multiply affects only the payment.
  group->DoClaim(step->point);
  widget.SetCanClaim(false);
}

}  // namespace orvix

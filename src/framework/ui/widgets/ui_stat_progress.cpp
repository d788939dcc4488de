/*
 * Draws one step of a progress track and passes reward claims on to the player's progress. SetData
 * binds the track and the step and draws at once; each draw compares the player's stat with the
 * step and derives the reward widgets' states from that and from the track's answer. Claim clicks
 * arrive through handlers added in Start, and handling one ends in a redraw.
 */
#include "framework/ui/widgets/ui_stat_progress.h"

#include <stdexcept>
#include <string>

#include "engine/scene/scene_object.h"
#include "framework/data/progress/stat_progress_group_detail.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/progress/user_progress.h"

namespace orvix {

void UIStatProgress::Reflect(engine::TypeInfo<UIStatProgress>& type) {
  type.Base<engine::Component>()
      .Field("nameText", &UIStatProgress::nameText)
      .Field("requireValueText", &UIStatProgress::requireValueText)
      .Field("unlockContents", &UIStatProgress::unlockContents)
      .Field("reward", &UIStatProgress::reward)
      .Field("premiumReward", &UIStatProgress::premiumReward)
      .Field("showAnimations", &UIStatProgress::showAnimations)
      .Method("UpdateUI", &UIStatProgress::UpdateUI)
      .Method("PlayShowAnimation", &UIStatProgress::PlayShowAnimation);
}

void UIStatProgress::Start() {
  if (reward) reward->onClaimClicked.Add([this] { Claim(false); }, this);
  if (premiumReward) premiumReward->onClaimClicked.Add([this] { Claim(true); }, this);
}

void UIStatProgress::OnDestroy() {
  // The handlers capture this, so they must go with the cell: a reward widget that outlived it
  // would otherwise call into a destroyed object.
  if (reward) reward->onClaimClicked.RemoveOwner(static_cast<const engine::Object*>(this));
  if (premiumReward) premiumReward->onClaimClicked.RemoveOwner(static_cast<const engine::Object*>(this));
}

void UIStatProgress::SetData(std::shared_ptr<StatProgressGroup> group, std::shared_ptr<ProgressDetail> detail) {
  group_ = std::move(group);
  detail_ = std::move(detail);
  // A null group or detail therefore throws from here, after the old data has been replaced.
  UpdateUI();
}

void UIStatProgress::UpdateUI() {
  // A cell is drawn only once its list has bound a track with a definition and one of its steps.
  std::shared_ptr<StatProgressGroupDetail> track = group_ ? group_->Detail() : nullptr;
  if (!track || !detail_) throw std::logic_error(Owner().Path() + " has no progress step to show");
  // A buffered stat, when the track has one, takes precedence; -1 marks a track without it.
  const int statId = track->bufferedStatId != -1 ? track->bufferedStatId : track->statId;
  const int value = UserData::Stat(statId).AsInt();
  // Reaching the threshold is enough: with a requirement of 100, a stat of 100 passes and 99 does
  // not.
  const bool passed =
      track->type == StatProgressType::Passive ? value >= detail_->statValue : value >= detail_->requireValue;
  ShowStep(passed, group_->PaidPremium());
}

void UIStatProgress::ShowStep(bool passed, bool paid) {
  if (engine::LocalizedText* term = NameTerm()) {
    term->SetTerm(detail_->displayName);
  } else if (nameText) {
    nameText->SetText(detail_->displayName);
  }
  if (requireValueText) requireValueText->SetText(std::to_string(detail_->requireValue));
  SetUnlockContents(detail_->UnlockContents());
  if (reward) {
    // The track answers only whether a claim is open. On a passed step, yes means claimable and no
    // means claimed; before that, both states stay false.
    const bool canClaim = group_->CanClaimReward(*detail_, false);
    reward->SetReward(detail_->reward);
    reward->SetUnlocked(passed);
    reward->SetCanClaim(passed && canClaim);
    reward->SetClaimed(passed && !canClaim);
  }
  if (premiumReward) {
    const bool canClaim = group_->CanClaimReward(*detail_, true);
    premiumReward->SetReward(detail_->premiumReward);
    premiumReward->SetUnlocked(paid && passed);
    premiumReward->SetCanClaim(passed && canClaim);
    // Needs paid as well, so that a passed step without the premium shows as locked, not as
    // already claimed.
    premiumReward->SetClaimed(paid && passed && !canClaim);
  }
}

void UIStatProgress::SetUnlockContents(const std::vector<std::shared_ptr<UnlockContentDetail>>& contents) {
  if (unlockContents) unlockContents->SetData(contents);
}

void UIStatProgress::PlayShowAnimation() {
  for (const engine::Handle<engine::TweenAnimation>& animation : showAnimations) {
    if (animation) animation->Restart();
  }
}

void UIStatProgress::Claim(bool premium) {
  std::shared_ptr<UserProgress> progress = UserProgress::Ins();
  if (progress && group_ && detail_) progress->ClaimReward(group_->Id(), detail_.get(), premium);
  UpdateUI();
}

engine::RectTransform* UIStatProgress::Rect() {
  if (!rect_) rect_ = Owner().GetComponent<engine::RectTransform>();
  return rect_.Get();
}

engine::LocalizedText* UIStatProgress::NameTerm() {
  // The flag keeps a label without a LocalizedText from being searched at every draw, since an
  // empty handle alone cannot tell "none" from "not looked yet".
  if (!nameTermLooked_ && nameText) {
    nameTermLooked_ = true;
    nameTerm_ = nameText->Owner().GetComponent<engine::LocalizedText>();
  }
  return nameTerm_.Get();
}

}  // namespace orvix

/*
 * Shows one OnlineReward step and passes its button's click on as OnClick. SetData fills in the
 * minutes, the first reward and the claimed mark, while highlight, remaining time and claimability
 * have their own setters because they depend on which step is current. When the count-down ends,
 * the row shows its step again and asks UserOnlineReward whether that step is the current one.
 */
#include "framework/panels/online_rewards/ui_online_reward.h"

#include <string>
#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/data/navigation/online_reward_asset.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/player/online_rewards/user_online_reward.h"

namespace orvix {

void UIOnlineReward::Reflect(engine::TypeInfo<UIOnlineReward>& type) {
  type.Base<engine::Component>()
      .Field("button", &UIOnlineReward::button)
      .Field("receivedNode", &UIOnlineReward::receivedNode)
      .Field("highlightNode", &UIOnlineReward::highlightNode)
      .Field("minuteText", &UIOnlineReward::minuteText)
      .Field("reward", &UIOnlineReward::reward)
      .Field("countDownTime", &UIOnlineReward::countDownTime)
      .Method("SetHighlight", &UIOnlineReward::SetHighlight)
      .Method("SetCanClaim", &UIOnlineReward::SetCanClaim)
      .Method("HandleEndCountdown", &UIOnlineReward::HandleEndCountdown);
}

void UIOnlineReward::OnCreate() { FindButton(); }

// A panel may bind its rows before they are created, so the default is also found on first use.
void UIOnlineReward::FindButton() {
  if (!button) button = Owner().GetComponentInChildren<engine::Button>(true);
}

void UIOnlineReward::Start() {
  if (button) button->onClick.Add([this] { OnClick.Raise(*this); }, this);
}

void UIOnlineReward::OnEnable() {
  if (countDownTime) countDownTime->OnEndCountdown.Add([this] { HandleEndCountdown(); }, this);
}

void UIOnlineReward::OnDisable() {
  if (countDownTime) countDownTime->OnEndCountdown.RemoveOwner(this);
}

engine::LocalizedText* UIOnlineReward::MinuteTextParam() {
  // The flag is set only once minuteText exists: a missing text is tried again on the next call,
  // while a text without a LocalizedText is searched just once.
  if (!minuteTextParamLooked_ && minuteText) {
    minuteTextParamLooked_ = true;
    minuteTextParam_ = minuteText->Owner().GetComponent<engine::LocalizedText>();
  }
  return minuteTextParam_.Get();
}

void UIOnlineReward::SetData(std::shared_ptr<OnlineReward> step) {
  onlineReward_ = std::move(step);
  // A null step drops the binding but leaves the texts and nodes as they were last shown.
  if (!onlineReward_) return;
  std::shared_ptr<OnlineRewardDetail> detail = onlineReward_->Detail();
  const std::string minutes = std::to_string(detail ? detail->minutes : 0);
  if (minuteText) {
    if (engine::LocalizedText* param = MinuteTextParam()) {
      param->SetParameter("minute", minutes);
      param->Refresh();
    } else {
      minuteText->SetText("Minute " + minutes);
    }
  }
  if (reward && onlineReward_->Reward && !onlineReward_->Reward->Rewards().empty()) {
    reward->SetData(onlineReward_->Reward->Rewards().front());
  }
  if (receivedNode) receivedNode->SetActive(onlineReward_->claimed);
}

void UIOnlineReward::SetHighlight(bool highlighted) {
  if (highlightNode) highlightNode->SetActive(highlighted);
}

void UIOnlineReward::SetRemainingTime(float seconds) {
  if (!countDownTime) return;
  // With 90 seconds left the node is shown and counts from 90; at 0 or below it is hidden.
  countDownTime->Owner().SetActive(seconds > 0);
  countDownTime->StartWithDuration(seconds);
}

void UIOnlineReward::SetCanClaim(bool canClaim) {
  FindButton();
  if (button) button->interactable = canClaim;
}

void UIOnlineReward::HandleEndCountdown() {
  if (countDownTime) countDownTime->Owner().SetActive(false);
  // SetData takes its argument by value, so passing the member and moving it back in keeps the
  // same step. The call refreshes the claimed mark.
  SetData(onlineReward_);
  // Every row counts down to the current step, so only that step's row is due when the count-down ends: a later
  // row that turned claimable would take the tap for a step the player has not reached.
  std::shared_ptr<UserOnlineReward> part = UserOnlineReward::Ins();
  SetCanClaim(part && onlineReward_ && part->CurrentReward() == onlineReward_);
}

}  // namespace orvix

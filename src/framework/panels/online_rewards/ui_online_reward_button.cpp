/*
 * Follows the player's UserOnlineReward while enabled and turns each notification into one of
 * three looks: hidden without a next step, counting down, or lit as due. LateUpdate makes the
 * change from counting to due between notifications. A click measures the time again and then
 * either claims or goes to HandleOnClick.
 */
#include "framework/panels/online_rewards/ui_online_reward_button.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "framework/data/navigation/online_reward_asset.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/player/online_rewards/user_online_reward.h"

namespace orvix {
namespace {

void SetShown(const engine::Handle<engine::SceneObject>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void UIOnlineRewardButton::Reflect(engine::TypeInfo<UIOnlineRewardButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UIOnlineRewardButton::button)
      .Field("countDownTime", &UIOnlineRewardButton::countDownTime)
      .Field("reward", &UIOnlineRewardButton::reward)
      .Field("highlightNode", &UIOnlineRewardButton::highlightNode)
      .Field("MaxSeconds", &UIOnlineRewardButton::MaxSeconds)
      .Method("OnClick", &UIOnlineRewardButton::OnClick);
}

void UIOnlineRewardButton::OnCreate() {
  // Handles set beforehand win; only the empty ones are looked up, and the count-down and reward
  // are searched for under the button, so the button has to be found first.
  if (!button) button = GetComponent<engine::Button>();
  if (button && !countDownTime) countDownTime = button->Owner().GetComponentInChildren<UICountDownTime>(true);
  if (button && !reward) reward = button->Owner().GetComponentInChildren<UIReward>(true);
  if (button) button->onClick.Add([this] { OnClick(); }, this);
}

void UIOnlineRewardButton::OnEnable() {
  std::shared_ptr<UserOnlineReward> part = UserOnlineReward::Ins();
  if (!part) return;
  // OnNotify reads the stored duration without updating it, so it is brought up to date before
  // subscribing.
  part->UpdateOnlineDuration();
  part_ = part;
  part->Subscribe(*this);
}

void UIOnlineRewardButton::OnDisable() {
  // Leaves the part remembered in OnEnable, even if Ins() would return another by now.
  if (std::shared_ptr<UserOnlineReward> part = part_.lock()) part->Unsubscribe(*this);
  part_.reset();
}

void UIOnlineRewardButton::OnNotify(IObservable&, std::span<const std::string>) {
  std::shared_ptr<UserOnlineReward> part = part_.lock();
  if (!part) return;
  nextOnlineReward = part->CurrentReward();
  Owner().SetActive(nextOnlineReward != nullptr);
  if (!nextOnlineReward) return;
  std::shared_ptr<OnlineRewardDetail> detail = nextOnlineReward->Detail();
  MaxSeconds = detail ? detail->Seconds() : 0;
  if (reward && nextOnlineReward->Reward && !nextOnlineReward->Reward->Rewards().empty()) {
    reward->SetData(nextOnlineReward->Reward->Rewards().front());
  }
  // With MaxSeconds 300 and 120 played, 180 remain and the count-down shows. With 340 played, -40
  // is raised to 0 and the step is due.
  float remaining = std::max(static_cast<float>(MaxSeconds) - part->OnlineDuration(), 0.f);
  const bool due = remaining <= 0;
  SetShown(highlightNode, due);
  if (countDownTime) countDownTime->Owner().SetActive(!due);
  if (due) remaining = 0;
  if (countDownTime) countDownTime->StartWithDuration(remaining);
}

void UIOnlineRewardButton::LateUpdate() {
  // An inactive count-down node means the due look is already on, so the switch below runs once
  // per count-down.
  if (!nextOnlineReward || !countDownTime || !countDownTime->Owner().ActiveSelf()) return;
  if (countDownTime->Seconds() > 0) return;
  countDownTime->Owner().SetActive(false);
  SetShown(highlightNode, true);
}

float UIOnlineRewardButton::RemainingSeconds(UserOnlineReward& part) const {
  // Updates the part as a side effect. The result is not clamped, so an overdue step gives a
  // negative number.
  part.UpdateOnlineDuration();
  return static_cast<float>(MaxSeconds) - part.OnlineDuration();
}

void UIOnlineRewardButton::OnClick() {
  std::shared_ptr<UserOnlineReward> part = part_.lock();
  if (!nextOnlineReward || !part) return;
  // Due is read from the play time itself: a count-down started while time was left keeps its last seconds when the
  // step falls due unseen, since a start with nothing left is ignored.
  if (RemainingSeconds(*part) > 0) {
    HandleOnClick();
    return;
  }
  if (part->FirstTimeReceive()) {
    // The mark is cleared before the handler runs, so the next due click reaches ClaimReward.
    part->DisableFirstTime();
    HandleOnClick();
    return;
  }
  part->ClaimReward();
}

}  // namespace orvix

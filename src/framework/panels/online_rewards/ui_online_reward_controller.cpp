/*
 * Builds the ladder's rows from the player's UserOnlineReward each time it notifies, and passes
 * row clicks on through OnOnlineRewardClicked. The current step alone decides highlight,
 * claimability and the remaining time handed to the rows.
 */
#include "framework/panels/online_rewards/ui_online_reward_controller.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "framework/data/navigation/online_reward_asset.h"
#include "framework/player/online_rewards/user_online_reward.h"

namespace orvix {

void UIOnlineRewardController::Reflect(engine::TypeInfo<UIOnlineRewardController>& type) {
  type.Base<engine::Component>().Field("refreshTime", &UIOnlineRewardController::refreshTime);
}

void UIOnlineRewardController::OnEnable() {
  std::shared_ptr<UserOnlineReward> part = UserOnlineReward::Ins();
  if (!part) return;
  // OnNotify uses the stored duration as it is, so it is updated before subscribing.
  part->UpdateOnlineDuration();
  part_ = part;
  part->Subscribe(*this);
}

void UIOnlineRewardController::OnDisable() {
  for (const engine::Handle<UIOnlineReward>& row : clickBound_) {
    if (row) row->OnClick.RemoveOwner(this);
  }
  clickBound_.clear();
  if (std::shared_ptr<UserOnlineReward> part = part_.lock()) part->Unsubscribe(*this);
  part_.reset();
}

void UIOnlineRewardController::OnNotify(IObservable&, std::span<const std::string>) {
  std::shared_ptr<UserOnlineReward> part = part_.lock();
  if (!part) return;
  std::shared_ptr<OnlineReward> current = part->CurrentReward();
  std::shared_ptr<OnlineRewardDetail> detail = current ? current->Detail() : nullptr;
  const float seconds = detail ? static_cast<float>(detail->Seconds()) : 0.f;
  // If the current step needs 600 seconds and 450 are played, each row counts down from 150 and
  // none is claimable; at 600 the current row alone is. Without a current step this is 0, yet
  // isCurrent keeps every row unclaimable.
  const float remaining = std::max(seconds - part->OnlineDuration(), 0.f);
  onlineRewardContainer.SetList(&Owner(), part->Rewards(), [&](UIOnlineReward& row) {
    const bool isCurrent = current && row.GetOnlineReward() == current;
    row.SetHighlight(isCurrent);
    row.SetCanClaim(isCurrent && remaining <= 0);
    row.SetRemainingTime(remaining);
    BindClick(row);
  });
  if (refreshTime) refreshTime->StartWithDuration(static_cast<float>(part->LastSeconds()));
}

void UIOnlineRewardController::BindClick(UIOnlineReward& row) {
  engine::Handle<UIOnlineReward> handle(&row);
  // SetList runs this for rows on every notification, and a second listener on the same row would
  // report one tap twice.
  if (std::ranges::find(clickBound_, handle) != clickBound_.end()) return;
  clickBound_.push_back(handle);
  row.OnClick.Add([this](UIOnlineReward& clicked) { HandleOnlineRewardClicked(clicked); }, this);
}

void UIOnlineRewardController::HandleOnlineRewardClicked(UIOnlineReward& row) { OnOnlineRewardClicked.Raise(row); }

}  // namespace orvix

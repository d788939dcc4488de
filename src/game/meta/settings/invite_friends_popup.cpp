/*
 * Submits the player's leaderboard data on a tap of the invite button, then announces a
 * leaderboard reload and hides the popup. The back button and the close button go through
 * CloseToHome instead, and KeptPopup holds the single open popup.
 */
#include "game/meta/settings/invite_friends_popup.h"

#include <exception>

#include "engine/core/log.h"
#include "game/level/play/game_broker.h"
#include "game/meta/leaderboard/leaderboard_checks.h"
#include "game/meta/leaderboard/leaderboard_handler.h"
#include "game/meta/settings/close_to_home.h"
#include "game/ui/helpers/kept_popup.h"

namespace game {

void InviteFriendsPopup::Reflect(engine::TypeInfo<InviteFriendsPopup>& type) {
  type.Base<BasePopupExt>()
      .Field("inviteButton", &InviteFriendsPopup::inviteButton)
      .Field("backButton", &InviteFriendsPopup::backButton);
}

InviteFriendsPopup* InviteFriendsPopup::Show() {
  return KeptPopup<InviteFriendsPopup>::Show(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
}

void InviteFriendsPopup::Dismiss() { KeptPopup<InviteFriendsPopup>::Dismiss(); }

InviteFriendsPopup* InviteFriendsPopup::Ins() { return KeptPopup<InviteFriendsPopup>::Ins(); }

void InviteFriendsPopup::Start() {
  BasePopupExt::Start();
  if (inviteButton) inviteButton->onClick.Add([this] { OnInvite(); }, this);
  if (backButton) backButton->onClick.Add([this] { CloseToHome(*this); }, this);
}

void InviteFriendsPopup::OnCloseButtonTap() { CloseToHome(*this); }

void InviteFriendsPopup::OnInvite() { Invite(engine::Handle<InviteFriendsPopup>(*this)); }

// Static, with the handle passed by value: the coroutine keeps its own copy in its frame, so it
// holds no this pointer that the popup's destruction during the wait would leave dangling.
engine::Task<> InviteFriendsPopup::Invite(engine::Handle<InviteFriendsPopup> popup) {
  try {
    co_await LeaderboardHandler::SubmitPlayerData();
  } catch (const std::exception& error) {
    // A failed write keeps the popup open.
    engine::LogWarning("The player's board row was not written: {}", error.what());
    co_return;
  }
  // Sent only after the write has finished, so a reload it sets off comes after the new row.
  GameBroker::Notify({CheckLeaderboard::kReloadScope});
  // The popup may be gone by now; the notice has gone out either way.
  if (InviteFriendsPopup* alive = popup.Get()) alive->Hide();
}

}  // namespace game

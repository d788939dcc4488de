#include "game/meta/settings/invite_friends_popup.h"

#include "game/level/play/game_broker.h"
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

void InviteFriendsPopup::OnInvite() {
  // The player's board row is written first (awaiting LeaderboardHandler::SubmitPlayerData) once the weekly
  // boards exist; a failed write then keeps the popup open.
  GameBroker::Notify({"ReloadLeaderboard"});
  Hide();
}

}  // namespace game

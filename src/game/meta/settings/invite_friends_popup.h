/*
 * Declares the invite popup, whose single instance is reached through the static functions and
 * whose invite tap runs as a coroutine that may outlast it.
 */
#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "game/screens/popups/base_popup_ext.h"

namespace game {

// Asks the player to bring friends in; at most one is open.
class InviteFriendsPopup : public BasePopupExt {
 public:
  static constexpr const char* kPopupName = "InviteFriends";

  static void Reflect(engine::TypeInfo<InviteFriendsPopup>& type);

  static InviteFriendsPopup* Show();
  static void Dismiss();
  static InviteFriendsPopup* Ins();

  void Start() override;
  void OnCloseButtonTap() override;

  // Either button may be unset; Start then leaves it without a handler.
  engine::Handle<engine::Button> inviteButton;
  engine::Handle<engine::Button> backButton;

 private:
  void OnInvite();
  static engine::Task<> Invite(engine::Handle<InviteFriendsPopup> popup);
};

}  // namespace game

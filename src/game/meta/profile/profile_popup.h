#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text_field.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "game/meta/profile/avatar_handler.h"
#include "game/screens/popups/base_popup_ext.h"

namespace game {

// The player's name and avatar for the boards. The first confirmation admits the player to the boards and grants
// the "firstrename" bonus; every confirmation writes the player's row at once.
class ProfilePopup : public BasePopupExt {
 public:
  static constexpr const char* kPopupName = "Profile";
  static constexpr const char* kFirstNameBonus = "firstrename";

  static void Reflect(engine::TypeInfo<ProfilePopup>& type);

  static ProfilePopup* Show();
  static void Dismiss();
  static ProfilePopup* Ins();
  // Raised when the avatar choice or the accepted name changes in the popup.
  static engine::Event<>& onProfileChanged();

  void OnEnable() override;
  void Start() override;
  void OnCloseButtonTap() override;

  engine::Handle<engine::Button> continueButton;
  engine::Handle<engine::Button> backButton;
  engine::Handle<engine::SceneObject> notificationNode;
  engine::Handle<engine::TextField> nameInput;
  engine::Handle<AvatarHandler> avatarHandler;

 private:
  void OnContinue();
  static engine::Task<> Confirm(engine::Handle<ProfilePopup> popup);
  static void GrantFirstName();

  bool confirming_ = false;
};

}  // namespace game

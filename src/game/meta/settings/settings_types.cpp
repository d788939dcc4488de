/*
 * Registers ten settings types with the engine's type registry, each under a string spelled
 * exactly like its class. The class and the string are separate arguments, so renaming a class
 * leaves its registered name as it was until the string is changed too.
 */
#include "game/meta/settings/settings_types.h"

#include "engine/core/reflection.h"
#include "game/meta/settings/internet_popup.h"
#include "game/meta/settings/invite_friends_popup.h"
#include "game/meta/settings/language_button.h"
#include "game/meta/settings/language_select_popup.h"
#include "game/meta/settings/popup_button_row.h"
#include "game/meta/settings/rating_popup.h"
#include "game/meta/settings/setting_popup.h"

namespace game {

// Nothing is registered until this function is called, so call it before anything looks one of
// these types up by name.
void RegisterSettingsTypes() {
  engine::types::Register<SettingPopup>("SettingPopup");
  engine::types::Register<LanguageSelectPopup>("LanguageSelectPopup");
  engine::types::Register<RatingPopup>("RatingPopup");
  engine::types::Register<InviteFriendsPopup>("InviteFriendsPopup");
  engine::types::Register<InternetPopup>("InternetPopup");
  engine::types::Register<LanguageButton>("LanguageButton");
  engine::types::Register<PopupButtonRow>("PopupButtonRow");
  engine::types::Register<UIShowPopup>("UIShowPopup");
  engine::types::Register<ShowLanguageSelectPopup>("ShowLanguageSelectPopup");
  engine::types::Register<ShowInviteFriendsPopup>("ShowInviteFriendsPopup");
}

}  // namespace game

/*
 * Focuses the home page before hiding the popup, but only while IsFirstChangeName is 0; any other
 * value just hides it.
 */
#include "game/meta/settings/close_to_home.h"

#include "game/level/config/game_defines.h"
#include "game/level/play/game_broker.h"
#include "game/state/user_property.h"

namespace game {

void CloseToHome(orvix::BasePopup& popup) {
  if (UserProperty::IsFirstChangeName().AsInt() == 0) GameBroker::FocusPage(UITabDefine::kHome);
  popup.Hide();
}

}  // namespace game

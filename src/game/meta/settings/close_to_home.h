#pragma once

#include "framework/ui/popups/base_popup.h"

namespace game {

// Closes one of the small profile-side popups. A player who has not named themselves yet is taken back to the home
// page first, where the game asks for the name.
void CloseToHome(orvix::BasePopup& popup);

}  // namespace game

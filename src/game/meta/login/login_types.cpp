/*
 * Enters the login popup, its day slot and the home mark in the engine's type registry, under
 * strings equal to their class names.
 */
#include "game/meta/login/login_types.h"

#include "engine/core/reflection.h"
#include "game/meta/login/daily_login_popup.h"
#include "game/meta/login/ui_daily_login_slot.h"
#include "game/meta/login/ui_daily_login_status.h"

namespace game {

void RegisterLoginTypes() {
  using engine::types::Register;
  Register<DailyLoginPopup>("DailyLoginPopup");
  Register<UIDailyLoginSlot>("UIDailyLoginSlot");
  Register<UIDailyLoginStatus>("UIDailyLoginStatus");
}

}  // namespace game

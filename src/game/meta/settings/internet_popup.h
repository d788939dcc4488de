#pragma once

#include "engine/core/reflection.h"
#include "game/screens/popups/base_popup_ext.h"

namespace game {

// Covers the game while the device has no connection; at most one is open.
class InternetPopup : public BasePopupExt {
 public:
  static constexpr const char* kPopupName = "Internet";

  static void Reflect(engine::TypeInfo<InternetPopup>& type);

  static InternetPopup* Show();
  static void Dismiss();
  static InternetPopup* Ins();

  // The retry button: closes the popup once the device is online again.
  void CheckInternet();
};

}  // namespace game

#pragma once

#include "engine/core/reflection.h"
#include "game/screens/popups/base_popup_ext.h"

namespace game {

// Covers a level that the app left for the background; the level stays paused until the player closes it.
class PausePopup : public BasePopupExt {
 public:
  static constexpr const char* kPopupName = "Pause";

  static void Reflect(engine::TypeInfo<PausePopup>& type);

  static PausePopup* Show();

  void OnShow() override;
  void OnHide() override;
};

}  // namespace game

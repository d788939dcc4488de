/*
 * Sets up the fail panel by showing the popup's back button at once and starting its fail button
 * animation.
 */
#include "game/level/hud/ui_level_fail.h"

#include "game/screens/popups/level_end_popup.h"
#include "game/screens/popups/level_popup_steps.h"

namespace game {

void UILevelFail::Reflect(engine::TypeInfo<UILevelFail>& type) { type.Base<engine::Component>(); }

void UILevelFail::SetData(LevelEndPopup& popup) {
  // A popup already held is kept.
  if (!levelEndPopup) levelEndPopup = popup;
  ShowAtOnce(levelEndPopup->backButton);
  levelEndPopup->StartFailButtonAnimation();
}

}  // namespace game

/*
 * Sets up the quit panel on the popup's own buttons: home is scaled in, while back shows at once
 * and hides the popup.
 */
#include "game/level/hud/ui_level_quit.h"

#include "game/screens/popups/level_end_popup.h"
#include "game/screens/popups/level_popup_steps.h"

namespace game {

void UILevelQuit::Reflect(engine::TypeInfo<UILevelQuit>& type) {
  type.Base<engine::Component>().Method("OnBackClick", &UILevelQuit::OnBackClick);
}

void UILevelQuit::SetData(LevelEndPopup& popup) {
  if (!levelEndPopup) levelEndPopup = popup;
  LevelEndPopup& end = *levelEndPopup;
  if (engine::SceneObject* home = ObjectOf(end.homeButton)) end.SimpleActiveAndScale(*home);
  if (end.backButton) {
    ShowAtOnce(end.backButton);
    // Assigned rather than added, so a repeated SetData does not stack handlers.
    end.backButton->onClick = [this] { OnBackClick(); };
  }
}

void UILevelQuit::OnBackClick() {
  if (levelEndPopup) levelEndPopup->Hide();
}

}  // namespace game

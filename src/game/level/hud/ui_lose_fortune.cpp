/*
 * Wires the popup's buttons according to its lose type, then leads on to the fail or quit popup.
 * The same type is read again on the click to choose which one opens.
 */
#include "game/level/hud/ui_lose_fortune.h"

#include "game/screens/popups/level_end_popup.h"
#include "game/screens/popups/level_popup_steps.h"

namespace game {

void UILoseFortune::Reflect(engine::TypeInfo<UILoseFortune>& type) {
  type.Base<engine::Component>()
      .Method("OnHomeClick", &UILoseFortune::OnHomeClick)
      .Method("OnBackClick", &UILoseFortune::OnBackClick);
}

void UILoseFortune::SetData(LevelEndPopup& popup) {
  if (!levelEndPopup) levelEndPopup = popup;
  LevelEndPopup& end = *levelEndPopup;
  // After a loss, the back button takes the home action, so it leads to the fail popup instead of
  // just closing this one.
  if (end.levelLoseType != LevelLoseType::None) {
    if (end.backButton) {
      ShowAtOnce(end.backButton);
      end.backButton->onClick = [this] { OnHomeClick(); };
    }
    end.StartFailButtonAnimation();
    return;
  }
  if (end.homeButton) {
    end.SimpleActiveAndScale(end.homeButton->Owner());
    end.homeButton->onClick = [this] { OnHomeClick(); };
  }
  if (end.backButton) {
    ShowAtOnce(end.backButton);
    // With no loss, back only hides the popup and the level is not given up.
    end.backButton->onClick = [this] { OnBackClick(); };
  }
}

void UILoseFortune::OnHomeClick() {
  if (!levelEndPopup) return;
  LevelLoseType loseType = levelEndPopup->levelLoseType;
  if (loseType != LevelLoseType::None) {
    LevelEndPopup::Show(LevelEndType::Fail, loseType);
  } else {
    LevelEndPopup::Show(LevelEndType::Quit, LevelLoseType::None);
  }
  levelEndPopup->Hide();
}

void UILoseFortune::OnBackClick() {
  if (levelEndPopup) levelEndPopup->Hide();
}

}  // namespace game

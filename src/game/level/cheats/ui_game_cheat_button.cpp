/*
 * Wires a button to the cheat panel: a click hides the popup, then asks the live GameCheat to
 * toggle its container, and that second step is skipped when Ins() is null.
 */
#include "game/level/cheats/ui_game_cheat_button.h"

#include "game/level/cheats/cheats_enabled.h"
#include "game/level/cheats/game_cheat.h"

namespace game {

void UIGameCheatButton::Reflect(engine::TypeInfo<UIGameCheatButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UIGameCheatButton::button)
      .Field("popup", &UIGameCheatButton::popup)
      .Method("OnClick", &UIGameCheatButton::OnClick);
}

void UIGameCheatButton::OnCreate() {
  if (!button) button = GetComponent<engine::Button>();
  if (!CheatsEnabled()) {
    Owner().SetActive(false);
    // Returning here leaves the click unsubscribed as well as the object inactive.
    return;
  }
  if (button) button->onClick.Add([this] { OnClick(); }, this);
}

void UIGameCheatButton::OnClick() {
  if (popup) popup->Hide();
  if (GameCheat* cheat = GameCheat::Ins()) cheat->CheatButton();
}

}  // namespace game

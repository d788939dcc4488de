/*
 * Toggles the developer panel on a click. Where CheatsEnabled() is false, Start destroys the whole
 * scene object and returns before a click handler is attached.
 */
#include "game/screens/home/ui_cheat_button.h"

#include "game/level/cheats/cheats_enabled.h"

namespace game {

void UICheatButton::Reflect(engine::TypeInfo<UICheatButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UICheatButton::button)
      .Field("cheatContainer", &UICheatButton::cheatContainer)
      .Method("Toggle", &UICheatButton::Toggle);
}

void UICheatButton::OnCreate() {
  if (!button) button = GetComponent<engine::Button>();
}

void UICheatButton::Start() {
  if (!CheatsEnabled()) {
    Owner().Destroy();
    return;
  }
  if (button) button->onClick.Add([this] { Toggle(); }, this);
}

void UICheatButton::Toggle() {
  // Flips the panel's own active flag; without a panel set, a click does nothing.
  if (cheatContainer) cheatContainer->SetActive(!cheatContainer->ActiveSelf());
}

}  // namespace game

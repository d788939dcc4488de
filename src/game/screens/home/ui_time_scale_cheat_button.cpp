/*
 * Pauses and resumes game time from a button that is active only where cheats are enabled; without
 * them no click handler is attached.
 */
#include "game/screens/home/ui_time_scale_cheat_button.h"

#include "engine/core/time.h"
#include "game/level/cheats/cheats_enabled.h"

namespace game {

void UITimeScaleCheatButton::Reflect(engine::TypeInfo<UITimeScaleCheatButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UITimeScaleCheatButton::button)
      .Field("timeScale", &UITimeScaleCheatButton::timeScale)
      .Method("Toggle", &UITimeScaleCheatButton::Toggle);
}

void UITimeScaleCheatButton::OnCreate() {
  if (!button) button = GetComponent<engine::Button>();
  const bool cheats = CheatsEnabled();
  Owner().SetActive(cheats);
  if (cheats && button) button->onClick.Add([this] { Toggle(); }, this);
}

// A running game stops, whatever its speed, and a stopped one resumes at timeScale: with timeScale
// 1, a speed of 2 goes to 0 and then to 1.
void UITimeScaleCheatButton::Toggle() { engine::time::SetScale(engine::time::Scale() == 0 ? timeScale : 0); }

}  // namespace game

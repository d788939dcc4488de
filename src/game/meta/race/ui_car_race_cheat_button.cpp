/*
 * Switches its own object on or off at creation by CheatsEnabled, and only with cheats on wires
 * the tap to UICarRaceButton::Open.
 */
#include "game/meta/race/ui_car_race_cheat_button.h"

#include "engine/scene/scene_object.h"
#include "game/level/cheats/cheats_enabled.h"
#include "game/meta/race/ui_car_race_button.h"

namespace game {

void UICarRaceCheatButton::Reflect(engine::TypeInfo<UICarRaceCheatButton>& type) {
  type.Base<engine::Component>().Field("button", &UICarRaceCheatButton::button);
}

void UICarRaceCheatButton::OnCreate() {
  // A button set in the scene wins; otherwise one is looked up here.
  if (!button) button = GetComponent<engine::Button>();
  const bool cheats = CheatsEnabled();
  Owner().SetActive(cheats);
  if (cheats && button) button->onClick.Add([] { UICarRaceButton::Open(); }, this);
}

}  // namespace game

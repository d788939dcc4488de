/*
 * Registers the race's controller, popups and UI components with the engine's reflection, each
 * under its class name. The popups' own kPopupName differs from that: CarRaceGamePopup is
 * registered in full but shown as "CarRaceGame".
 */
#include "game/meta/race/race_types.h"

#include "engine/core/reflection.h"
#include "game/meta/race/car_race_controller.h"
#include "game/meta/race/car_race_game_popup.h"
#include "game/meta/race/car_race_play_popup.h"
#include "game/meta/race/ui_car_element.h"
#include "game/meta/race/ui_car_race_button.h"
#include "game/meta/race/ui_car_race_cheat_button.h"

namespace game {

void RegisterRaceTypes() {
  using engine::types::Register;
  Register<CarRaceController>("CarRaceController");
  Register<UICarElement>("UICarElement");
  Register<CarRaceGamePopup>("CarRaceGamePopup");
  Register<CarRacePlayPopup>("CarRacePlayPopup");
  Register<UICarRaceButton>("UICarRaceButton");
  Register<UICarRaceCheatButton>("UICarRaceCheatButton");
}

}  // namespace game

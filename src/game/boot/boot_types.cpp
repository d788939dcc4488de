/*
 * Registers the boot components with the engine's type registry under fixed names.
 */
#include "game/boot/boot_types.h"

#include "engine/core/reflection.h"
#include "game/boot/check_new_date.h"
#include "game/boot/check_rating.h"
#include "game/boot/check_user_data.h"
#include "game/boot/internet_handler.h"
#include "game/boot/load_game_controller.h"

namespace game {

void RegisterBootTypes() {
  using engine::types::Register;
  // The name is a string of its own, so renaming the class does not change the name it is
  // registered under.
  Register<LoadGameController>("LoadGameController");
  Register<CheckNewDate>("CheckNewDate");
  Register<CheckRating>("CheckRating");
  Register<CheckUserData>("CheckUserData");
  Register<InternetHandler>("InternetHandler");
}

}  // namespace game

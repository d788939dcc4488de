#include "game/game_types.h"

#include "game/level/config/config_types.h"
#include "game/state/state_types.h"

namespace game {

void RegisterGameTypes() {
  RegisterConfigTypes();
  RegisterStateTypes();
}

}  // namespace game

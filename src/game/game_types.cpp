#include "game/game_types.h"

#include "game/level/config/config_types.h"
#include "game/screens/adapt/adapt_types.h"
#include "game/state/state_types.h"
#include "game/ui/helpers/helpers_types.h"

namespace game {

void RegisterGameTypes() {
  RegisterConfigTypes();
  RegisterAdaptTypes();
  RegisterHelpersTypes();
  RegisterStateTypes();
}

}  // namespace game

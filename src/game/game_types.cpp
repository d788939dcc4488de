#include "game/game_types.h"

#include "game/screens/adapt/adapt_types.h"
#include "game/ui/helpers/helpers_types.h"

namespace game {

void RegisterGameTypes() {
  RegisterAdaptTypes();
  RegisterHelpersTypes();
}

}  // namespace game

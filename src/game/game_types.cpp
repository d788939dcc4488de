#include "game/game_types.h"

#include "game/level/config/config_types.h"
#include "game/level/hud/hud_types.h"
#include "game/screens/adapt/adapt_types.h"
#include "game/screens/popups/popups_types.h"
#include "game/screens/views/views_types.h"
#include "game/state/state_types.h"
#include "game/ui/helpers/helpers_types.h"

namespace game {

void RegisterGameTypes() {
  RegisterConfigTypes();
  RegisterHudTypes();
  RegisterAdaptTypes();
  RegisterPopupsTypes();
  RegisterViewsTypes();
  RegisterHelpersTypes();
  RegisterStateTypes();
}

}  // namespace game

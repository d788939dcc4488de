#include "game/state/state_types.h"

namespace game {

void RegisterStateTypes() {}

}  // namespace game

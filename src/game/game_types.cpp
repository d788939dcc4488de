#include "game/game_types.h"

namespace game {

void RegisterGameTypes() {}

}  // namespace game

/*
 * Registers the season pass part with the reflection as "UserArena".
 */
#include "framework/player/arena/arena_types.h"

#include "engine/core/reflection.h"
#include "framework/player/arena/user_arena.h"

namespace orvix {

void RegisterArenaTypes() { engine::types::Register<UserArena>("UserArena"); }

}  // namespace orvix

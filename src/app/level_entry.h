#pragma once

#include "engine/core/task.h"

namespace app {

// Until the boot has its steps, the game opens on the level: once the player is logged in, the player's current
// level is entered, as the loading curtain enters a new player's first level.
engine::Task<void> EnterCurrentLevel();

}  // namespace app

#pragma once

namespace game {

// Whether the build profile carries the developer cheats; every cheat object asks before it shows or acts.
bool CheatsEnabled();

}  // namespace game

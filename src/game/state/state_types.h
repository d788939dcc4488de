#pragma once

namespace game {

// The save record, the game's player-state components and their handlers.
void RegisterStateTypes();

}  // namespace game

#pragma once

namespace game {

// Registers every class of the game with the engine's reflection, so that content files can name them.
void RegisterGameTypes();

}  // namespace game

#pragma once

namespace game {

// The in-level tutorial: its controller and the small components that place its hand and instruction boxes.
void RegisterTutorialTypes();

}  // namespace game

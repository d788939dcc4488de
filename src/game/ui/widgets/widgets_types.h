#pragma once

namespace game {

// The game's own variants of the framework's widgets and the small widgets of its screens.
void RegisterWidgetsTypes();

}  // namespace game

#pragma once

namespace game {

// The game's own variants of the framework's widgets.
void RegisterWidgetsTypes();

}  // namespace game

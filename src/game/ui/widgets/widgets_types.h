#pragma once

namespace game {

// The game's own variants of the framework's widgets and the small widgets of its screens.
void RegisterWidgetsTypes();
// The star-chest bar, after the results' chest buttons it is one of.
void RegisterChestBarTypes();

}  // namespace game

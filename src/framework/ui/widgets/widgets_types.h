#pragma once

namespace orvix {

// Registers the widgets that show one piece of the player's state with the reflection.
void RegisterUIWidgetsTypes();

}  // namespace orvix

#pragma once

namespace orvix {

// Registers the saved tutorial progress with the reflection.
void RegisterPlayerTutorialTypes();

}  // namespace orvix

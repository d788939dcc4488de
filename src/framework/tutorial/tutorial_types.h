#pragma once

namespace orvix {

// Registers the tutorial records, the tutorial manager and its widgets with the reflection.
void RegisterTutorialTypes();

}  // namespace orvix

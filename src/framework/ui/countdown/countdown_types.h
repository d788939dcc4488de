#pragma once

namespace orvix {

// Registers the count-down text with the reflection.
void RegisterCountdownTypes();

}  // namespace orvix

#pragma once

namespace orvix {

// Registers the navigation player with the reflection.
void RegisterPlayerNavigationTypes();

}  // namespace orvix

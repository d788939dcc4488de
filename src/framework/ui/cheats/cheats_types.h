#pragma once

namespace orvix {

// Registers the developer buttons with the reflection.
void RegisterUICheatsTypes();

}  // namespace orvix

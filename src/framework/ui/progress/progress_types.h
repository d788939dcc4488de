#pragma once

namespace orvix {

// Registers the progress bars, unlock widgets and small controls with the reflection.
void RegisterUIProgressTypes();

}  // namespace orvix

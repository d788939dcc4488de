#pragma once

namespace orvix {

// Registers the feature, unlock and location widgets with the reflection.
void RegisterUIFeaturesTypes();

}  // namespace orvix

#pragma once

namespace orvix {

// Registers the collect registry, its handlers and their flights with the reflection.
void RegisterCollectTypes();

}  // namespace orvix

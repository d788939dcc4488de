#pragma once

namespace orvix {

// Registers the collect registry with the reflection.
void RegisterCollectTypes();

}  // namespace orvix

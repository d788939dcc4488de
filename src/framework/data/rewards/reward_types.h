#pragma once

namespace orvix {

// Registers the reward records, bundles and grant results with the reflection.
void RegisterRewardTypes();

}  // namespace orvix

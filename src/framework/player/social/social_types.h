#pragma once

namespace orvix {

// Registers the saved invite data with the reflection.
void RegisterPlayerSocialTypes();

}  // namespace orvix

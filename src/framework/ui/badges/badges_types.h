#pragma once

namespace orvix {

// Registers the notification badge with the reflection.
void RegisterUIBadgesTypes();

}  // namespace orvix

#pragma once

namespace orvix {

// Registers the navigations, online-time rewards and refresh limits with the reflection.
void RegisterNavigationTypes();

}  // namespace orvix

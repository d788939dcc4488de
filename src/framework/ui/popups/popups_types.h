#pragma once

namespace orvix {

// Registers the named-popup base with the reflection.
void RegisterPopupsTypes();

}  // namespace orvix

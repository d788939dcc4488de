#pragma once

namespace orvix {

// Registers the in-store packages, their groups and the offer triggers with the reflection.
void RegisterPackageTypes();

}  // namespace orvix

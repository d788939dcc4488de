#pragma once

namespace orvix {

// Registers the drawer, toast, tooltip and view bases with the reflection.
void RegisterSurfacesTypes();

}  // namespace orvix

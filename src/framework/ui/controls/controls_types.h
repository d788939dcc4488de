#pragma once

namespace orvix {

// Registers the switchers, tabs, pages, layout helpers and navigation listeners with the reflection.
void RegisterControlsTypes();

}  // namespace orvix

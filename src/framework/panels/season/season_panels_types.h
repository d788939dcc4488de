#pragma once

namespace orvix {

// The season-pass panel: its list, progress block, season label and button.
void RegisterSeasonPanelsTypes();

}  // namespace orvix

#pragma once

namespace orvix {

// The in-game currency shop panel and its offer rows.
void RegisterShopPanelsTypes();

}  // namespace orvix

#pragma once

namespace orvix {

// The season pass's cells and its recycling list.
void RegisterUISeasonTypes();

}  // namespace orvix

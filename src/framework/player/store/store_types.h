#pragma once

namespace orvix {

// The player's in-store packages and their groups.
void RegisterStoreTypes();

}  // namespace orvix

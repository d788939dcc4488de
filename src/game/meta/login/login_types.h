#pragma once

namespace game {

// The daily login popup, the look of its days and home's mark.
void RegisterLoginTypes();

}  // namespace game

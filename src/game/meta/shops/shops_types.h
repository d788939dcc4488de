#pragma once

namespace game {

// The shop popups, the after-purchase handling and the package decorations.
void RegisterShopsTypes();

}  // namespace game

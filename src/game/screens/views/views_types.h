#pragma once

namespace game {

// The game's home, loading and in-level views.
void RegisterViewsTypes();

}  // namespace game

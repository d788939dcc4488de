#pragma once

namespace game {

// The game's popup base and the level's popups.
void RegisterPopupsTypes();

}  // namespace game

#pragma once

namespace game {

// The player's profile: avatar and name helpers, the profile popup with its name checks and avatar grid.
void RegisterProfileTypes();

}  // namespace game

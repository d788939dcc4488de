#pragma once

namespace game {

// The player's profile: avatar and name helpers.
void RegisterProfileTypes();

}  // namespace game

#pragma once

namespace game {

// Where the player stands on today's losses, for the lose screens.
enum class ProgressState { THRESHOLD = 0, MAX_ADS = 1, NORMAL = 2 };

}  // namespace game

#pragma once

namespace game {

// Seconds of unlimited lives left on the save record's deadline; 0 or less when none are running.
double InfiniteLivesLeft();

}  // namespace game

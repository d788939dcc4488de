#pragma once

#include <cstdint>

namespace game {

// The kinds of chest the chest popup opens; the values are stored by callers' scenes.
enum class ChestRewardType : std::int32_t {
  STAR = 0,
  LEVEL = 1,
  LEADERBOARD = 2,
  STARDAIlY = 3,
  BONUS = 4,
  DAILYPUZZLE = 5
};

// Which reveal the single-reward popup plays.
enum class ShowRewardTrigger : std::int32_t {
  fortune1 = 0,
  fortune2 = 1,
  dailyPuzzle1 = 2,
  dailyPuzzle2 = 3,
  dailyPuzzle3 = 4
};

}  // namespace game

#pragma once

#include <cstdint>

namespace game {

// How a level is reported to analytics.
enum class PlayMode : std::int32_t { Normal = 0, DailyPuzzle = 1 };

}  // namespace game

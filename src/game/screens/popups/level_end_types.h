#pragma once

#include <cstdint>

namespace game {

// Why a level was lost.
enum class LevelLoseType : std::int32_t { None = 0, TimeUp = 1, OutBox = 2 };

// Which panel the level-end popup shows.
enum class LevelEndType : std::int32_t { Quit = 0, Fail = 1, LoseFortune = 2 };

}  // namespace game

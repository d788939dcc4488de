#pragma once

#include <cstdint>

namespace game {

// The place of a tutorial in the controller's trigger list.
enum class Tutorial : std::int32_t {
  start = 0,
  level1 = 1,
  level2 = 2,
  level3 = 3,
  level5 = 4,
  level7 = 5,
  level9 = 6,
};

}  // namespace game

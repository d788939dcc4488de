#pragma once

#include "game/level/play/progress_state.h"

namespace game {

class CodeUtility {
 public:
  // From the day's lose counter: above 3, exactly 3, below 3.
  static ProgressState GetCurrentLoseProgressState();
};

}  // namespace game

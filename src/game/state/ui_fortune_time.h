#pragma once

namespace game {

// The fortune path's timer widget. For now only its streak reset, which the save record needs.
class UIFortuneTime {
 public:
  // The streak is lost: the in-level mark is cleared and the streak stats go back to their start values.
  static void ResetWhenLose();
};

}  // namespace game

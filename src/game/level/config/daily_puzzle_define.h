#pragma once

#include "engine/core/date_time.h"

namespace game {

// Which daily puzzle is being played, if any: set by the start popups, read by the level entry and the in-level
// view.
class DailyPuzzleDefine {
 public:
  static bool DPMode();
  static void SetDPMode(bool on);
  // The calendar date of the chosen puzzle.
  static engine::DateTime Day();
  static void SetDay(engine::DateTime day);
  // The normal level played for a random puzzle.
  static int Level();
  static void SetLevel(int level);
};

}  // namespace game

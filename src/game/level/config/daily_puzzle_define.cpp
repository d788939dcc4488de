/*
 * Keeps the chosen daily puzzle in one static record, which all the setters and getters reach
 * through State().
 */
#include "game/level/config/daily_puzzle_define.h"

#include "engine/core/process_reset.h"

namespace game {

namespace {

struct DailyPuzzleState {
  bool dpMode = false;
  engine::DateTime day;
  int level = 0;
};

DailyPuzzleState& State() {
  static engine::ProcessState<DailyPuzzleState> state;
  return state.Get();
}

}  // namespace

bool DailyPuzzleDefine::DPMode() { return State().dpMode; }
// Turning the mode off leaves day and level as they were, so test DPMode() before relying on
// either.
void DailyPuzzleDefine::SetDPMode(bool on) { State().dpMode = on; }
engine::DateTime DailyPuzzleDefine::Day() { return State().day; }
void DailyPuzzleDefine::SetDay(engine::DateTime day) { State().day = day; }
int DailyPuzzleDefine::Level() { return State().level; }
void DailyPuzzleDefine::SetLevel(int level) { State().level = level; }

}  // namespace game

/*
 * Registers the calendar's popup and the day cell, bar, chest slot and chest group components it
 * is built from with the engine's type registry, each under a string equal to its class name.
 */
#include "game/meta/daily/daily_types.h"

#include "engine/core/reflection.h"
#include "game/meta/daily/daily_puzzle_popup.h"
#include "game/meta/daily/ui_daily_puzzle_bar_progress.h"
#include "game/meta/daily/ui_daily_puzzle_day.h"
#include "game/meta/daily/ui_daily_puzzle_reward.h"
#include "game/meta/daily/ui_daily_puzzle_reward_slot.h"

namespace game {

void RegisterDailyTypes() {
  using engine::types::Register;
  Register<UIDailyPuzzleDay>("UIDailyPuzzleDay");
  Register<UIDailyPuzzleBarProgress>("UIDailyPuzzleBarProgress");
  Register<UIDailyPuzzleRewardSlot>("UIDailyPuzzleRewardSlot");
  Register<UIDailyPuzzleReward>("UIDailyPuzzleReward");
  Register<DailyPuzzlePopup>("DailyPuzzlePopup");
}

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "game/meta/daily/ui_daily_puzzle_bar_progress.h"
#include "game/meta/daily/ui_daily_puzzle_reward_slot.h"

namespace game {

// The month chests of the calendar: a bar of the month's finished days, and a chest at each threshold that pays
// coins once per month.
class UIDailyPuzzleReward : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIDailyPuzzleReward>& type);

  // The coins of the chest at that threshold; 0 for a threshold that has none.
  static int GetChestReward(int dayChestIndex);

  void Start() override;

  // The month shown; draws its chests.
  void SetDateTime(engine::DateTime value);
  // Opens the chest of that threshold in the shown month. A chest already claimed that month stays shut.
  void ClaimReward(int reward);
  void UpdateUI();

  std::vector<engine::Handle<UIDailyPuzzleRewardSlot>> chests;
  engine::Handle<UIDailyPuzzleBarProgress> bar;
  engine::DateTime datetime;
};

}  // namespace game

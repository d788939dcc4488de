/*
 * Registers the season pass's rewards, cells and scroller with the reflection, each under its
 * class name. The final reward and the final cell have entries of their own, so a new kind of cell
 * needs a line here too.
 */
#include "framework/ui/season/season_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/season/ui_battle_pass_cell.h"
#include "framework/ui/season/ui_battle_pass_final_cell.h"
#include "framework/ui/season/ui_battle_pass_reward.h"
#include "framework/ui/season/ui_battle_pass_scroller.h"

namespace orvix {

void RegisterUISeasonTypes() {
  engine::types::Register<UIBattlePassReward>("UIBattlePassReward");
  engine::types::Register<UIBattlePassCell>("UIBattlePassCell");
  engine::types::Register<UIBattlePassFinalReward>("UIBattlePassFinalReward");
  engine::types::Register<UIBattlePassFinalCell>("UIBattlePassFinalCell");
  engine::types::Register<UIBattlePassScroller>("UIBattlePassScroller");
}

}  // namespace orvix

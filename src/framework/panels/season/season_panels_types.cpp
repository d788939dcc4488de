/*
 * Registers the season pass list, its level cells, the progress block, the season label and the
 * button with the engine's type registry, each under a string equal to its class name, which a
 * class rename would not change.
 */
#include "framework/panels/season/season_panels_types.h"

#include "engine/core/reflection.h"
#include "framework/panels/season/ui_battle_pass_button.h"
#include "framework/panels/season/ui_battle_pass_level.h"
#include "framework/panels/season/ui_battle_pass_list.h"
#include "framework/panels/season/ui_battle_pass_progress.h"
#include "framework/panels/season/ui_battle_pass_season.h"

namespace orvix {

void RegisterSeasonPanelsTypes() {
  engine::types::Register<UIBattlePassLevel>("UIBattlePassLevel");
  engine::types::Register<UIBattlePassList>("UIBattlePassList");
  engine::types::Register<UIBattlePassProgress>("UIBattlePassProgress");
  engine::types::Register<UIBattlePassSeason>("UIBattlePassSeason");
  engine::types::Register<UIBattlePassButton>("UIBattlePassButton");
}

}  // namespace orvix

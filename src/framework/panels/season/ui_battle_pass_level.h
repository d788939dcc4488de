#pragma once

#include <memory>

#include "engine/core/reflection.h"
#include "framework/data/features/arena_records.h"
#include "framework/ui/season/ui_battle_pass_cell.h"

namespace orvix {

// One row of the season-pass panel's list: a pass level drawn as the pass's cells draw it, which the row's slot
// can also redraw from a record of its choosing.
class UIBattlePassLevel : public UIBattlePassCell {
 public:
  static void Reflect(engine::TypeInfo<UIBattlePassLevel>& type);

  // Keeps the record and draws it from the player's pass.
  void UpdateUI(std::shared_ptr<BattlePassLevel> record);
};

}  // namespace orvix

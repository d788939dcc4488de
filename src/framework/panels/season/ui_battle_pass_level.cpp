/*
 * Keeps a list row's record and then shows it, both through the inherited cell's own drawing.
 */
#include "framework/panels/season/ui_battle_pass_level.h"

namespace orvix {

void UIBattlePassLevel::Reflect(engine::TypeInfo<UIBattlePassLevel>& type) { type.Base<UIBattlePassCell>(); }

void UIBattlePassLevel::UpdateUI(std::shared_ptr<BattlePassLevel> record) {
  SetBattlePassLevel(std::move(record));
  Show();
}

}  // namespace orvix

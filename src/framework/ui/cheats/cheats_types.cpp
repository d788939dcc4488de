/*
 * Registers the seven component types of cheat_buttons.h, the drop-down list among them, each
 * under a string equal to its class name; a class added there needs its own line here.
 */
#include "framework/ui/cheats/cheats_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/cheats/cheat_buttons.h"

namespace orvix {

void RegisterUICheatsTypes() {
  using engine::types::Register;
  Register<CheatButton>("CheatButton");
  Register<CheatActionButton>("CheatActionButton");
  Register<CheatBattleButton>("CheatBattleButton");
  Register<UIOptionList>("UIOptionList");
  Register<CheatTutorial>("CheatTutorial");
  Register<CheatCurrencyBtn>("CheatCurrencyBtn");
  Register<CheatUserStatButton>("CheatUserStatButton");
}

}  // namespace orvix

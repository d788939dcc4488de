/*
 * Gives the cheat components, and the chest reward enum that one of them uses, the text names by
 * which reflection finds them.
 */
#include "game/level/cheats/cheats_types.h"

#include "engine/core/field_codec.h"
#include "engine/core/reflection.h"
#include "game/level/cheats/cheat_panel.h"
#include "game/level/cheats/cheat_win_in_game.h"
#include "game/level/cheats/game_cheat.h"
#include "game/level/cheats/ui_cheat_value_buttons.h"
#include "game/level/cheats/ui_game_cheat_button.h"

namespace game {

void RegisterCheatsTypes() {
  using engine::types::Register;
  // CheatPanel reflects its chestType field with this type, so the values need a text form.
  // "STARDAIlY" has a small l, just like the enumerator, and content must spell it the same way.
  engine::RegisterEnum<ChestRewardType>({{"STAR", ChestRewardType::STAR},
                                         {"LEVEL", ChestRewardType::LEVEL},
                                         {"LEADERBOARD", ChestRewardType::LEADERBOARD},
                                         {"STARDAIlY", ChestRewardType::STARDAIlY},
                                         {"BONUS", ChestRewardType::BONUS},
                                         {"DAILYPUZZLE", ChestRewardType::DAILYPUZZLE}});
  // Each component is registered under its C++ class name. Content refers to the string, so
  // renaming a class must not change the string unless that content changes too.
  Register<GameCheat>("GameCheat");
  Register<CheatPanel>("CheatPanel");
  Register<CheatInput>("CheatInput");
  Register<CheatWinInGame>("CheatWinInGame");
  Register<UICheatValueButton>("UICheatValueButton");
  Register<UICheatCurrencyButton>("UICheatCurrencyButton");
  Register<UICheatCurrencyButtonExt>("UICheatCurrencyButtonExt");
  Register<UICheatPropertyButton>("UICheatPropertyButton");
  Register<UICheatPropertyButtonExt>("UICheatPropertyButtonExt");
  Register<UIGameCheatButton>("UIGameCheatButton");
}

}  // namespace game

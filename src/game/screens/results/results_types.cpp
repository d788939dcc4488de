/*
 * One function enters the popups and components of these screens in the engine's type registry,
 * each under a string equal to its class name.
 */
#include "game/screens/results/results_types.h"

#include "engine/core/reflection.h"
#include "game/screens/results/chest_buttons.h"
#include "game/screens/results/chest_popup.h"
#include "game/screens/results/daily_puzzle_play_popup.h"
#include "game/screens/results/level_complete_popup.h"
#include "game/screens/results/level_play_popup.h"
#include "game/screens/results/level_reward_popup.h"
#include "game/screens/results/loading_popup.h"
#include "game/screens/results/on_anim_enter.h"
#include "game/screens/results/show_reward_popup.h"
#include "game/screens/results/ui_chest_reward_slot.h"
#include "game/screens/results/ui_life_button.h"
#include "game/screens/results/ui_play_button.h"

namespace game {

// The list is kept by hand: a new type is registered by this function only once it has its own
// line here.
void RegisterResultsTypes() {
  engine::types::Register<UIPlayButton>("UIPlayButton");
  engine::types::Register<UILifeButton>("UILifeButton");
  engine::types::Register<LevelPlayPopup>("LevelPlayPopup");
  engine::types::Register<DailyPuzzlePlayPopup>("DailyPuzzlePlayPopup");
  // The registry name is not the popup name: this class registers as "LoadingPopup" but is shown
  // under its kPopupName, "Loading".
  engine::types::Register<LoadingPopup>("LoadingPopup");
  engine::types::Register<LevelRewardPopup>("LevelRewardPopup");
  engine::types::Register<LevelCompletePopup>("LevelCompletePopup");
  // UIChestButton has pure virtual methods and cannot be created itself, so concrete chests need
  // entries of their own.
  engine::types::Register<UIChestButton>("UIChestButton");
  engine::types::Register<UILevelChest>("UILevelChest");
  engine::types::Register<UIStarChest>("UIStarChest");
  engine::types::Register<InviteChest>("InviteChest");
  engine::types::Register<UIChestRewardSlot>("UIChestRewardSlot");
  engine::types::Register<ChestPopup>("ChestPopup");
  engine::types::Register<ShowRewardPopup>("ShowRewardPopup");
  engine::types::Register<OnAnimEnter>("OnAnimEnter");
}

}  // namespace game

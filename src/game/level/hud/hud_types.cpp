/*
 * Registers the level HUD's component classes with the engine's type registry in one call. Each
 * line pairs a class, given as the template argument, with a string that matches its class name.
 */
#include "game/level/hud/hud_types.h"

#include "engine/core/reflection.h"
#include "game/level/hud/ui_booster_count.h"
#include "game/level/hud/ui_clock_button.h"
#include "game/level/hud/ui_freeze_button.h"
#include "game/level/hud/ui_group_button.h"
#include "game/level/hud/ui_hint_button.h"
#include "game/level/hud/ui_level_fail.h"
#include "game/level/hud/ui_level_quit.h"
#include "game/level/hud/ui_lock_booster.h"
#include "game/level/hud/ui_lose_fortune.h"
#include "game/level/hud/ui_magnet_button.h"
#include "game/level/hud/ui_shuffle_button.h"
#include "game/level/hud/ui_throw_out_button.h"
#include "game/level/hud/ui_timer.h"

namespace game {

// The compiler checks the class on each line but not the string, so a renamed class keeps its old
// registered name until the string is changed too. A new widget needs its header included above
// and a line here.
void RegisterHudTypes() {
  engine::types::Register<UITimer>("UITimer");
  engine::types::Register<UIHintButton>("UIHintButton");
  engine::types::Register<UIFreezeButton>("UIFreezeButton");
  engine::types::Register<UIShuffleButton>("UIShuffleButton");
  engine::types::Register<UIThrowOutButton>("UIThrowOutButton");
  engine::types::Register<UIClockButton>("UIClockButton");
  engine::types::Register<UIMagnetButton>("UIMagnetButton");
  engine::types::Register<UILockBooster>("UILockBooster");
  engine::types::Register<UIBoosterCount>("UIBoosterCount");
  engine::types::Register<UIGroupButton>("UIGroupButton");
  engine::types::Register<UILevelFail>("UILevelFail");
  engine::types::Register<UILevelQuit>("UILevelQuit");
  engine::types::Register<UILoseFortune>("UILoseFortune");
}

}  // namespace game

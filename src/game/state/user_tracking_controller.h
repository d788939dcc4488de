#pragma once

#include "engine/core/reflection.h"
#include "framework/data/singleton_component.h"
#include "game/state/play_mode.h"

namespace game {

// Level analytics by play mode, for the screens that report a level without its attempt counters.
class UserTrackingController : public orvix::SingletonComponent<UserTrackingController> {
 public:
  static void Reflect(engine::TypeInfo<UserTrackingController>& type);

  // The level reported is overrideValue when above 0, else the mode's own level.
  static void UserTrackingFail(PlayMode mode, int overrideValue);
  static void UserTrackingPlay(PlayMode mode, int overrideValue);
  static void UserTrackingRestart(PlayMode mode, int overrideValue);
  static void UserTrackingWin(PlayMode mode, int overrideValue);
  // The Level stat for a normal level, the puzzle's day of the month for a daily puzzle.
  static int GetGameModeValue(PlayMode mode);
};

}  // namespace game

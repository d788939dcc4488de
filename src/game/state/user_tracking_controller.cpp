/*
 * Turns a play mode and an optional level number into the start, restart, fail and end events of
 * the tracking manager. Each reporting method resolves the number through LevelValue and the
 * mode's text through ModeText, then makes a single TrackingManager call. Nothing is stored here.
 */
#include "game/state/user_tracking_controller.h"

#include <string>

#include "framework/tracking/tracking_manager.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/state/user_property.h"

namespace game {

namespace {

using orvix::tracking::TrackingManager;

// An override of 0 or below counts as not given: 12 is reported as 12, while 0 in a normal game
// reports the Level stat.
int LevelValue(PlayMode mode, int overrideValue) {
  return overrideValue > 0 ? overrideValue : UserTrackingController::GetGameModeValue(mode);
}

std::string ModeText(PlayMode mode) {
  switch (mode) {
    case PlayMode::Normal: return "Normal";
    case PlayMode::DailyPuzzle: return "DailyPuzzle";
  }
  // A value without a case above is still reported, as its number in text.
  return std::to_string(static_cast<int>(mode));
}

}  // namespace

void UserTrackingController::Reflect(engine::TypeInfo<UserTrackingController>&) {}

int UserTrackingController::GetGameModeValue(PlayMode mode) {
  switch (mode) {
    case PlayMode::Normal: return UserProperty::Level().AsInt();
    case PlayMode::DailyPuzzle: return DailyPuzzleDefine::Day().Day();
  }
  return 0;
}

void UserTrackingController::UserTrackingFail(PlayMode mode, int overrideValue) {
  TrackingManager::OnLevelFail(LevelValue(mode, overrideValue), ModeText(mode), 0);
}

void UserTrackingController::UserTrackingPlay(PlayMode mode, int overrideValue) {
  TrackingManager::OnLevelStart(LevelValue(mode, overrideValue), ModeText(mode), 0);
}

void UserTrackingController::UserTrackingRestart(PlayMode mode, int overrideValue) {
  TrackingManager::OnLevelRestart(LevelValue(mode, overrideValue), ModeText(mode), 0);
}

void UserTrackingController::UserTrackingWin(PlayMode mode, int overrideValue) {
  TrackingManager::OnLevelEnd(LevelValue(mode, overrideValue), ModeText(mode), 1, 0, true);
}

}  // namespace game

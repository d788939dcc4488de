#include "game/meta/fortune/ui_fortune_time.h"

#include "game/level/config/game_defines.h"
#include "game/state/grow_time_handler.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {

void UIFortuneTime::Reflect(engine::TypeInfo<UIFortuneTime>& type) { type.Base<UICustomCountDownTime>(); }

void UIFortuneTime::ResetWhenLose() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record) return;
  // Cleared before the in-level mark's save, so that a game closed right after a loss still starts a fresh cycle.
  if (record->preFortuneStreak) record->preFortuneStreak->clear();
  record->EndGame();
  UserProperty::SetCustomFortuneStreak(6);
  UserProperty::SetMaxFortuneStreak(3);
  UserProperty::SetCurFortuneStreak(0);
  UserProperty::SetLastFortuneProgress(0.f);
}

void UIFortuneTime::CheckDailyReset() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record) return;
  if (!record->fortunePathTime) record->InitFortuneData();
  if (!UserSaveData::RunOut(record->fortunePathTime)) return;
  GrowTimeHandler::UpdateTimeByDay(*record->fortunePathTime, KeyTimeDefine::kFortunePath, 1);
  UserProperty::SetMaxFortuneStreak(3);
  UserProperty::SetCurFortuneStreak(0);
  UserProperty::SetCustomFortuneStreak(6);
  // Else the next win's bar would start from yesterday's streak and run backwards.
  UserProperty::SetLastFortuneProgress(0.f);
  if (record->preFortuneStreak) record->preFortuneStreak->clear();
  if (record->fortuneRewarded) record->fortuneRewarded->clear();
  record->Save();
}

void UIFortuneTime::OnCreate() {
  UICustomCountDownTime::OnCreate();
  // The path of the next day begins while the timer is on screen.
  OnEndCountdown.Add([this] { StartDay(); }, this);
}

void UIFortuneTime::OnEnable() {
  UICustomCountDownTime::OnEnable();
  StartDay();
}

void UIFortuneTime::OnAppPause(bool paused) {
  // The count-down stands still in the background, while the calendar may have moved on to a new day.
  if (!paused && IsActiveAndEnabled()) StartDay();
}

void UIFortuneTime::StartDay() {
  CheckDailyReset();
  UserSaveData* record = UserSaveData::Ins();
  if (record && record->fortunePathTime) StartWithDuration(static_cast<float>(record->fortunePathTime->DiffSeconds()));
}

}  // namespace game

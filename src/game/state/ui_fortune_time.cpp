/*
 * Puts a lost fortune streak back to its start state, in the save record and the profile stats
 * alike, and does nothing without a record.
 */
#include "game/state/ui_fortune_time.h"

#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {

void UIFortuneTime::ResetWhenLose() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record) return;
  record->EndGame();
  UserProperty::SetCustomFortuneStreak(6);
  UserProperty::SetMaxFortuneStreak(3);
  UserProperty::SetCurFortuneStreak(0);
  UserProperty::SetLastFortuneProgress(0.f);
  if (record->preFortuneStreak) record->preFortuneStreak->clear();
}

}  // namespace game

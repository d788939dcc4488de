#include "game/boot/check_user_data.h"

#include <memory>

#include "engine/core/log.h"
#include "game/state/grow_time_handler.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {

void CheckUserData::Reflect(engine::TypeInfo<CheckUserData>& type) { type.Base<engine::Component>(); }

void CheckUserData::OnCreate() { CheckNewDay(); }

void CheckUserData::CheckNewDay() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record || !UserSaveData::RunOut(record->nextDayTime)) return;
  UserProperty::SetUserContLose(orvix::StatValue(0));
  // Saved with the deadline below: a new day must not end up with the old day's continue used up.
  UserProperty::Save();
  engine::LogInfo("T-- Update new day complete!");
  if (!record->nextDayTime) record->nextDayTime = std::make_shared<orvix::SynchronizableTime>();
  GrowTimeHandler::UpdateTimeByDay(*record->nextDayTime, 1);
}

}  // namespace game

/*
 * Restarts a deadline counted in seconds, days or weeks, then saves the player's record. The
 * lengths are passed on unchanged; the overloads differ in the unit and in whether an id goes into
 * the timer key. The save follows the update, so that a deadline moved at once is already in what
 * is written.
 */
#include "game/state/grow_time_handler.h"

#include "game/state/user_save_data.h"

namespace game {

namespace {

void SaveRecord() {
  // Without a record the save is skipped, though the deadline has been updated by then.
  if (UserSaveData* record = UserSaveData::Ins()) record->Save();
}

}  // namespace

// Id 7 gives "kTime7"; equal ids give the same key.
std::string GrowTimeHandler::TimerKey(int iD) { return kTime + std::to_string(iD); }

void GrowTimeHandler::UpdateTimeBySecond(orvix::SynchronizableTime& synchronizableTime, int iD, int growTime) {
  synchronizableTime.UpdateTimeBySecond(TimerKey(iD), growTime);
  SaveRecord();
}

void GrowTimeHandler::UpdateTimeByDay(orvix::SynchronizableTime& synchronizableTime, int iD, int dayTime) {
  synchronizableTime.UpdateTimeByDay(TimerKey(iD), dayTime);
  SaveRecord();
}

void GrowTimeHandler::UpdateTimeByWeek(orvix::SynchronizableTime& synchronizableTime, int iD, int weekTime) {
  synchronizableTime.UpdateTimeByWeek(TimerKey(iD), weekTime);
  SaveRecord();
}

void GrowTimeHandler::UpdateTimeBySecond(orvix::SynchronizableTime& synchronizableTime, int growTime) {
  synchronizableTime.UpdateTimeBySecond("", growTime);
  SaveRecord();
}

void GrowTimeHandler::UpdateTimeByDay(orvix::SynchronizableTime& synchronizableTime, int dayTime) {
  synchronizableTime.UpdateTimeByDay("", dayTime);
  SaveRecord();
}

void GrowTimeHandler::UpdateTimeByWeek(orvix::SynchronizableTime& synchronizableTime, int weekTime) {
  synchronizableTime.UpdateTimeByWeek("", weekTime);
  SaveRecord();
}

}  // namespace game

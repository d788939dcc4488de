#pragma once

#include <string>

#include "framework/online/timers/synchronizable_time.h"

namespace game {

// The one way the game restarts a deadline of its save record: under the timer key "kTime<id>", then the record is
// saved at once (with server timers the new deadline lands later and is written by the next save).
class GrowTimeHandler {
 public:
  static constexpr const char* kTime = "kTime";

  static std::string TimerKey(int iD);

  static void UpdateTimeBySecond(orvix::SynchronizableTime& synchronizableTime, int iD, int growTime);
  static void UpdateTimeByDay(orvix::SynchronizableTime& synchronizableTime, int iD, int dayTime);
  static void UpdateTimeByWeek(orvix::SynchronizableTime& synchronizableTime, int iD, int weekTime);
  // Without an id the key is empty.
  static void UpdateTimeBySecond(orvix::SynchronizableTime& synchronizableTime, int growTime);
  static void UpdateTimeByDay(orvix::SynchronizableTime& synchronizableTime, int dayTime);
  static void UpdateTimeByWeek(orvix::SynchronizableTime& synchronizableTime, int weekTime);
};

}  // namespace game

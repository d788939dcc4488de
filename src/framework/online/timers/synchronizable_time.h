#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/date_time_field.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/data/definitions/period_config.h"

namespace orvix {

// A deadline of a timed feature, saved inside the part that owns it. With the build's server timers on, the
// server keeps the deadline under the owner's key and this record's id, and answers are trusted for 5 s by id;
// otherwise the device clock sets it. Every answer is turned into a local date-time at the moment it arrives.
class SynchronizableTime {
 public:
  static void Reflect(engine::TypeInfo<SynchronizableTime>& type);

  // Long passed: the earliest date-time there is.
  SynchronizableTime();
  // Reached at once: now.
  explicit SynchronizableTime(std::int32_t id);
  // An answer still on its way lands in the record the value was moved to; a copy waits for none.
  SynchronizableTime(const SynchronizableTime& other);
  SynchronizableTime(SynchronizableTime&& other) noexcept;
  SynchronizableTime& operator=(const SynchronizableTime& other);
  SynchronizableTime& operator=(SynchronizableTime&& other) noexcept;
  ~SynchronizableTime();

  const engine::DateTime& LocalTime() const { return localTime; }
  // Seconds from now until the deadline; negative once it has passed.
  double DiffSeconds() const;

  // Fills the shared cache with every deadline the server lists under the key.
  static engine::Task<> CacheTimes(std::string key);

  engine::Task<> UpdateTimeBySecond(std::string key, std::int32_t seconds);
  // Midnight, `day` days from today.
  engine::Task<> UpdateTimeByDay(std::string key, std::int32_t day);
  engine::Task<> UpdateTimeByWeek(std::string key, std::int32_t week);
  // Midnight, `month` calendar months from today; the day is clamped to the month's length.
  engine::Task<> UpdateTimeByMonth(std::string key, std::int32_t month);
  // By the period's type, with its duration as the count; none does nothing.
  engine::Task<> UpdateTime(std::string key, const PeriodConfig* period);
  engine::Task<engine::DateTime> GetTime(std::string key);
  // Only the device keeps the deadline in local mode; in server mode the server's deadline counts.
  void SetLocalTime(engine::DateTime dateTime);

  std::int32_t id = 0;
  engine::DateTime localTime;

 private:
  // Where an answer still on its way should land; null once the record has gone.
  using Self = std::shared_ptr<SynchronizableTime*>;

  static engine::Task<> ApplyPush(Self self, std::int32_t id, engine::Task<double> push);
  static engine::Task<engine::DateTime> ReadServer(Self self, std::string key, std::int32_t id);
  static void Land(const Self& self, std::int32_t id, engine::DateTime time);

  Self self_;
};

}  // namespace orvix

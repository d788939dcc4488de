/*
 * Keeps a record's deadline and sends each update or read either to the device clock or to the
 * server, as the config says. In server mode the seconds from SyncDate become a local date-time in
 * Land, which writes both the record and a process-wide cache. GetTime looks in that cache first
 * and asks the server only when the entry has gone stale. CacheTimes fills the cache ahead of such
 * reads and notes the keys whose listing failed, because GetTime treats a missing id differently
 * for them.
 */
#include "framework/online/timers/synchronizable_time.h"

#include <map>
#include <set>
#include <utility>

#include "engine/core/process_reset.h"
#include "engine/core/time.h"
#include "framework/online/timers/cached_time.h"
#include "framework/online/timers/sync_date.h"
#include "framework/startup/global_config.h"

namespace orvix {
namespace {

struct ServerTimes {
  // Keyed by timer id alone; the owner's key plays no part in the lookup.
  std::map<std::int32_t, CachedTime> cachedTimes;
  // Keys whose last listing got no answer: their unlisted ids are unknown, not passed.
  std::set<std::string> unlistedKeys;
};

ServerTimes& Shared() {
  static engine::ProcessState<ServerTimes> times;
  return times.Get();
}

// Without a config, the device clock decides.
bool ServerMode() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config && config->SyncDate();
}

engine::DateTime Today() { return engine::time::Now().Date(); }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Works on a count of months: 31 January 2024 plus 1 gives 2024 * 12 + 0 + 1 = 24289, which is
// year 2024 and month 2, and the day is cut from 31 to 29.
engine::DateTime AddMonths(engine::DateTime date, std::int32_t months) {
  std::int64_t index = std::int64_t{date.Year()} * 12 + (date.Month() - 1) + months;
  // Integer division rounds toward zero, so a negative index is shifted by 11 to round down: -1
  // becomes year -1, month 12.
  int year = static_cast<int>(index >= 0 ? index / 12 : (index - 11) / 12);
  int month = static_cast<int>(index - std::int64_t{year} * 12) + 1;
  return engine::DateTime::FromCivil(year, month, std::min(date.Day(), DaysInMonth(year, month)));
}

engine::Task<> Done() { return engine::Task<>::FromResult(); }

}  // namespace

void SynchronizableTime::Reflect(engine::TypeInfo<SynchronizableTime>& type) {
  type.Field("id", &SynchronizableTime::id).Field("localTime", &SynchronizableTime::localTime);
}

SynchronizableTime::SynchronizableTime() : self_(std::make_shared<SynchronizableTime*>(this)) {}

SynchronizableTime::SynchronizableTime(std::int32_t id)
    : id(id), localTime(engine::time::Now()), self_(std::make_shared<SynchronizableTime*>(this)) {}

SynchronizableTime::SynchronizableTime(const SynchronizableTime& other)
    : id(other.id), localTime(other.localTime), self_(std::make_shared<SynchronizableTime*>(this)) {}

// Takes over the shared cell that waiting answers hold and points it at the new address.
SynchronizableTime::SynchronizableTime(SynchronizableTime&& other) noexcept
    : id(other.id), localTime(other.localTime), self_(std::move(other.self_)) {
  *self_ = this;
  // The source needs a cell of its own, because its destructor and any later update still go
  // through self_.
  other.self_ = std::make_shared<SynchronizableTime*>(&other);
}

// self_ stays as it is: an answer this record was waiting for still lands here, over the copied
// deadline.
SynchronizableTime& SynchronizableTime::operator=(const SynchronizableTime& other) {
  id = other.id;
  localTime = other.localTime;
  return *this;
}

SynchronizableTime& SynchronizableTime::operator=(SynchronizableTime&& other) noexcept {
  id = other.id;
  localTime = other.localTime;
  // The cells change hands, so answers awaited by `other` now land here and those awaited by this
  // record land in `other`.
  std::swap(self_, other.self_);
  *self_ = this;
  *other.self_ = &other;
  return *this;
}

// Waiting tasks may keep the cell alive after the record; the null tells Land that there is no
// record left to write.
SynchronizableTime::~SynchronizableTime() { *self_ = nullptr; }

double SynchronizableTime::DiffSeconds() const { return localTime.SecondsSince(engine::time::Now()); }

engine::Task<> SynchronizableTime::CacheTimes(std::string key) {
  if (!ServerMode()) co_return;
  std::optional<std::map<std::int32_t, double>> times = co_await SyncDate::TryGets(key);
  ServerTimes& shared = Shared();
  if (!times) {
    // Entries cached earlier stay; the mark only changes what GetTime does for an id that has
    // none.
    shared.unlistedKeys.insert(key);
    co_return;
  }
  shared.unlistedKeys.erase(key);
  // One reading of the clock serves the whole list, so the gaps between deadlines stay as the
  // server gave them.
  engine::DateTime now = engine::time::Now();
  for (const auto& [timerId, seconds] : *times) shared.cachedTimes[timerId].SetTime(now.AddSeconds(seconds));
}

engine::Task<> SynchronizableTime::UpdateTimeBySecond(std::string key, std::int32_t seconds) {
  // The task gets a copy of self_ and not `this`, since the record may be moved or destroyed
  // before the answer comes.
  if (ServerMode()) return ApplyPush(self_, id, SyncDate::PushSeconds(std::move(key), id, seconds));
  localTime = engine::time::Now().AddSeconds(seconds);
  return Done();
}

engine::Task<> SynchronizableTime::UpdateTimeByDay(std::string key, std::int32_t day) {
  if (ServerMode()) return ApplyPush(self_, id, SyncDate::PushDays(std::move(key), id, day));
  // Counted from midnight, not from now: one day set at 23:50 is over after ten minutes.
  localTime = Today().AddDays(day);
  return Done();
}

engine::Task<> SynchronizableTime::UpdateTimeByWeek(std::string key, std::int32_t week) {
  if (ServerMode()) return ApplyPush(self_, id, SyncDate::PushWeek(std::move(key), id, week));
  localTime = Today().AddDays(7 * week);
  return Done();
}

engine::Task<> SynchronizableTime::UpdateTimeByMonth(std::string key, std::int32_t month) {
  if (ServerMode()) return ApplyPush(self_, id, SyncDate::PushMonth(std::move(key), id, month));
  localTime = AddMonths(Today(), month);
  return Done();
}

engine::Task<> SynchronizableTime::UpdateTime(std::string key, const PeriodConfig* period) {
  if (!period) return Done();
  switch (period->type) {
    case PeriodType::Second: return UpdateTimeBySecond(std::move(key), period->duration);
    case PeriodType::Day: return UpdateTimeByDay(std::move(key), period->duration);
    case PeriodType::Week: return UpdateTimeByWeek(std::move(key), period->duration);
    case PeriodType::Month: return UpdateTimeByMonth(std::move(key), period->duration);
  }
  return Done();
}

engine::Task<engine::DateTime> SynchronizableTime::GetTime(std::string key) {
  if (!ServerMode()) return engine::Task<engine::DateTime>::FromResult(localTime);
  ServerTimes& shared = Shared();
  auto entry = shared.cachedTimes.find(id);
  if (entry == shared.cachedTimes.end()) {
    // With no listing to go by, the saved deadline is the best there is; granting a new day is not.
    if (shared.unlistedKeys.contains(key)) return engine::Task<engine::DateTime>::FromResult(localTime);
    // No failed listing is on record for the key, so an id without an entry counts as passed and
    // gets today's midnight. Caching it answers reads for the next 5 s; after that the entry is
    // stale and the server is asked.
    localTime = Today();
    shared.cachedTimes[id].SetTime(localTime);
    return engine::Task<engine::DateTime>::FromResult(localTime);
  }
  engine::DateTime cached;
  // TryGet fills `cached` even when the entry is stale, so LocalTime() shows the last known
  // deadline while the server is being asked.
  bool fresh = entry->second.TryGet(cached);
  localTime = cached;
  if (fresh) return engine::Task<engine::DateTime>::FromResult(localTime);
  return ReadServer(self_, std::move(key), id);
}

void SynchronizableTime::SetLocalTime(engine::DateTime dateTime) {
  if (!ServerMode()) localTime = dateTime;
}

// The cache is written even when the record has gone, so another record with the same id can still
// use the answer.
void SynchronizableTime::Land(const Self& self, std::int32_t id, engine::DateTime time) {
  if (SynchronizableTime* record = *self) record->localTime = time;
  Shared().cachedTimes[id].SetTime(time);
}

engine::Task<> SynchronizableTime::ApplyPush(Self self, std::int32_t id, engine::Task<double> push) {
  // A failed push throws here, before Land, and leaves both the record and the cache untouched.
  double seconds = co_await push;
  Land(self, id, engine::time::Now().AddSeconds(seconds));
}

engine::Task<engine::DateTime> SynchronizableTime::ReadServer(Self self, std::string key, std::int32_t id) {
  double seconds = co_await SyncDate::Get(std::move(key), id);
  // A reply without seconds arrives as -1 and so becomes a deadline one second in the past.
  engine::DateTime time = engine::time::Now().AddSeconds(seconds);
  Land(self, id, time);
  co_return time;
}

}  // namespace orvix

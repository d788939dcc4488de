/*
 * Rounds Unix seconds down to the start of a UTC day, week or month by way of the chrono calendar
 * types.
 */
#include "server/functions/calendar.h"

#include <chrono>

namespace server {
namespace {

using namespace std::chrono;

// Uses floor, not a truncating cast, so times before 1970 also round down to their own day.
sys_days Day(std::int64_t unixSeconds) { return floor<days>(sys_seconds(seconds(unixSeconds))); }

std::int64_t Seconds(sys_days day) { return duration_cast<seconds>(day.time_since_epoch()).count(); }

}  // namespace

std::int64_t StartOfDay(std::int64_t unixSeconds) { return Seconds(Day(unixSeconds)); }

std::int64_t StartOfWeek(std::int64_t unixSeconds) {
  sys_days day = Day(unixSeconds);
  // Subtracting weekdays gives 0 to 6 days, never a negative number: a Sunday goes back 6 days, a
  // Monday none.
  return Seconds(day - (weekday(day) - Monday));
}

std::int64_t StartOfMonth(std::int64_t unixSeconds, int monthsAhead) {
  year_month_day date(Day(unixSeconds));
  // Month arithmetic carries into the year: November 2024 plus 3 is February 2025. Zero gives the
  // start of the current month.
  year_month first = year_month(date.year(), date.month()) + months(monthsAhead);
  return Seconds(sys_days(first / 1));
}

}  // namespace server

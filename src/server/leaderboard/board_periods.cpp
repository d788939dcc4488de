/*
 * Turns a Unix time into the text key of the week, month or all-time period it falls in. PeriodKey
 * reduces the time to a UTC day first, and the week and month keys are computed from that day
 * alone, so every moment of one period gives the same key.
 */
#include "server/leaderboard/board_periods.h"

#include <fmt/format.h>

#include <chrono>

namespace server {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

std::chrono::sys_days DayOf(std::int64_t unixSeconds) {
  // Floor division, so that a time before 1970 still falls in its own day.
  std::int64_t days = unixSeconds / kSecondsPerDay - (unixSeconds % kSecondsPerDay < 0 ? 1 : 0);
  // For -1 the division gives 0 and the remainder is negative, so the day is -1: 1969-12-31.
  return std::chrono::sys_days(std::chrono::days(days));
}

std::string DayText(std::chrono::sys_days day) {
  std::chrono::year_month_day date(day);
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

std::string WeekKey(std::chrono::sys_days day, BoardForm form) {
  std::chrono::weekday weekday(day);
  // Days since Monday: the C weekday numbers Sunday 0.
  unsigned sinceMonday = (weekday.c_encoding() + 6) % 7;
  // Friday 2027-01-01 has C weekday 5, and (5 + 6) % 7 = 4 days back is Monday, so its key is
  // "W2026-12-28".
  std::chrono::sys_days monday = day - std::chrono::days(sinceMonday);
  if (form == BoardForm::Last) monday -= std::chrono::days(7);
  return "W" + DayText(monday);
}

std::string MonthKey(std::chrono::sys_days day, BoardForm form) {
  std::chrono::year_month_day date(day);
  std::chrono::year_month month = date.year() / date.month();
  // Subtracting from a year and month, with no day in play, carries over the year (2027-01 gives
  // "M2026-12") and cannot land on a day the shorter month lacks.
  if (form == BoardForm::Last) month -= std::chrono::months(1);
  return fmt::format("M{:04}-{:02}", static_cast<int>(month.year()), static_cast<unsigned>(month.month()));
}

}  // namespace

std::optional<std::string> PeriodKey(BoardSpan span, BoardForm form, std::int64_t unixSeconds) {
  std::chrono::sys_days day = DayOf(unixSeconds);
  switch (span) {
    case BoardSpan::Weekly: return WeekKey(day, form);
    case BoardSpan::Monthly: return MonthKey(day, form);
    case BoardSpan::AllTime: break;
  }
  if (form == BoardForm::Last) return std::nullopt;
  return "A";
}

}  // namespace server

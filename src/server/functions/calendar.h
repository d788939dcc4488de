#pragma once

#include <cstdint>

namespace server {

// The calendar of the server's timers, in UTC, on Unix seconds. Weeks start on Monday.
std::int64_t StartOfDay(std::int64_t unixSeconds);
std::int64_t StartOfWeek(std::int64_t unixSeconds);
// The first moment of the month `months` after the one of `unixSeconds` (before it when negative).
std::int64_t StartOfMonth(std::int64_t unixSeconds, int months);

}  // namespace server

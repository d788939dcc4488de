#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

// The wire's numbers of a board's period and of which one is meant.
enum class BoardSpan : int { Monthly = 1, Weekly = 2, AllTime = 3 };
enum class BoardForm : int { Current = 0, Last = 1 };

// The key under which one period of a board keeps its rows, by the server's time in Unix seconds: the UTC week
// from Monday 00:00 ("W2026-12-28"), the UTC calendar month ("M2026-12") or all time ("A"). All time has no period
// before it: none.
std::optional<std::string> PeriodKey(BoardSpan span, BoardForm form, std::int64_t unixSeconds);

}  // namespace server

#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/task.h"

namespace orvix {

// The current arena season as the server gave it.
struct ArenaInfo {
  std::int32_t season = 0;
  // Local time at the reply plus the seconds the server gave.
  engine::DateTime nextSeasonTime;
};

// The client of the server's arena season, which numbers the seasons of the season pass and says how long the
// current one still runs.
class SyncArena {
 public:
  // None when the reply lacks the season or the seconds. A failed call, a reply that is not a JSON object in a
  // text, or a member that does not parse fails the task.
  static engine::Task<std::optional<ArenaInfo>> GetArena();
};

}  // namespace orvix

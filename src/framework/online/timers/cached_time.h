#pragma once

#include "engine/core/date_time.h"

namespace orvix {

// A deadline the server answered, trusted for a few seconds after the answer.
struct CachedTime {
  static constexpr double kFreshSeconds = 5;

  void SetTime(engine::DateTime t);
  // The cached deadline in `value`; true while the entry is fresh.
  bool TryGet(engine::DateTime& value) const;

  engine::DateTime lastCached;
  engine::DateTime time;
};

}  // namespace orvix

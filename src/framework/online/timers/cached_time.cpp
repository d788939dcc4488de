/*
 * Stamps a stored deadline with the local clock, so that readers can tell how old it is.
 */
#include "framework/online/timers/cached_time.h"

#include "engine/core/time.h"

namespace orvix {

void CachedTime::SetTime(engine::DateTime t) {
  time = t;
  lastCached = engine::time::Now();
}

bool CachedTime::TryGet(engine::DateTime& value) const {
  value = time;
  return lastCached.AddSeconds(kFreshSeconds) > engine::time::Now();
}

}  // namespace orvix

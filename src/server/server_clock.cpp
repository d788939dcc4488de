/*
 * Keeps only an offset from the system clock, so a set time runs on; SetNow replaces the offset,
 * Advance adds to it.
 */
#include "server/server_clock.h"

namespace server {

ServerClock::TimePoint ServerClock::Now() const { return std::chrono::system_clock::now() + offset_; }

std::int64_t ServerClock::UnixSeconds() const {
  return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

void ServerClock::SetNow(TimePoint now) { offset_ = now - std::chrono::system_clock::now(); }

void ServerClock::Advance(std::chrono::seconds by) { offset_ += by; }

}  // namespace server

#include "framework/online/cloud/user/timestamp.h"

#include <algorithm>

#include "engine/core/date_time_field.h"
#include "engine/core/time.h"

namespace orvix::remotedata {
namespace {

constexpr char kUtcMark = 'Z';

double UtcOffsetSeconds() { return engine::time::Now().SecondsSince(engine::time::UtcNow()); }

// The zero date means "never set" and is kept as it is; no other moment is shifted below it.
engine::DateTime Shift(engine::DateTime time, double seconds) {
  if (time == engine::DateTime()) return time;
  return std::max(time.AddSeconds(seconds), engine::DateTime());
}

}  // namespace

std::string Timestamp::ToStored() const { return engine::DateTimeText(Shift(local_, -UtcOffsetSeconds())) + kUtcMark; }

std::optional<Timestamp> Timestamp::FromStored(std::string_view text) {
  if (text.empty() || text.back() != kUtcMark) return std::nullopt;
  std::optional<engine::DateTime> utc = engine::DateTime::Parse(text.substr(0, text.size() - 1));
  if (!utc) return std::nullopt;
  return Timestamp(Shift(*utc, UtcOffsetSeconds()));
}

}  // namespace orvix::remotedata

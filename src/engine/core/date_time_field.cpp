/*
 * Writes a date-time as ISO text, with a six-digit fraction when the second is not whole.
 */
#include "engine/core/date_time_field.h"

#include <fmt/format.h>

namespace engine {

std::string DateTimeText(DateTime time) {
  std::int64_t micros = time.Micros() % DateTime::kMicrosPerSecond;
  if (micros == 0) return time.ToIso();
  return fmt::format("{}.{:06}", time.ToIso(), micros);
}

}  // namespace engine

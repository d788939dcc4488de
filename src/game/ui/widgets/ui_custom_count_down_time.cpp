/*
 * Formats the remaining seconds for the base count-down through a static function that other code
 * can call without a widget.
 */
#include "game/ui/widgets/ui_custom_count_down_time.h"

#include <fmt/format.h>

#include <cstdint>

#include "game/ui/widgets/count_down_seconds.h"

namespace game {
void UICustomCountDownTime::Reflect(engine::TypeInfo<UICustomCountDownTime>& type) {
  type.Base<orvix::UICountDownTime>();
}

std::string UICustomCountDownTime::ToTimeFormat(float seconds) { return HourFormat(seconds); }

std::string UICustomCountDownTime::HourFormat(double seconds) {
  const std::int64_t total = WholeSeconds(seconds);
  // Not reduced by whole days, so a total of 93900 gives 26 hours.
  const std::int64_t hours = total / kSecondsPerHour;
  const std::int64_t minutes = total / 60 % 60;
  // Minutes are unpadded from a day on, "26h 5m", but padded below it, "5h 07m".
  if (total >= kSecondsPerDay) return fmt::format("{}h {}m", hours, minutes);
  if (total >= kSecondsPerHour) return fmt::format("{}h {:02}m", hours, minutes);
  return fmt::format("{:02}m {:02}s", minutes, total % 60);
}

}  // namespace game

/*
 * Formats the remaining seconds for the base count-down. setDayFormat is tested before the length,
 * so a time under a day still reads in days, such as "0d 5h".
 */
#include "game/ui/widgets/ui_count_down_time_ext.h"

#include <fmt/format.h>

#include <cstdint>

#include "game/ui/widgets/count_down_seconds.h"

namespace game {
void UICountDownTimeExt::Reflect(engine::TypeInfo<UICountDownTimeExt>& type) {
  type.Base<orvix::UICountDownTime>().Field("setDayFormat", &UICountDownTimeExt::setDayFormat);
}

std::string UICountDownTimeExt::ToTimeFormat(float time) { return HourFormat(time); }

std::string UICountDownTimeExt::HourFormat(double seconds) const {
  std::int64_t total = WholeSeconds(seconds);
  // Minutes within the hour: a total of 3725 gives 62 % 60 = 2, shown as "1h 02m".
  std::int64_t minutes = total / 60 % 60;
  if (setDayFormat) return fmt::format("{}d {}h", total / kSecondsPerDay, total % kSecondsPerDay / kSecondsPerHour);
  // A day or more still shows all its hours rather than dropping the days.
  if (total >= kSecondsPerHour) return fmt::format("{}h {:02}m", total / kSecondsPerHour, minutes);
  return fmt::format("{:02}m {:02}s", minutes, total % 60);
}

}  // namespace game

#include "game/ui/widgets/ui_count_down_time_ext.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;
// Ten thousand years: beyond it the count-down saturates.
constexpr double kLongestSeconds = 3.2e11;

// Whole seconds of a time span taken to the nearest millisecond (halves away from zero), as its components count.
std::int64_t WholeSeconds(double seconds) {
  if (!(seconds > 0)) return 0;
  double milliseconds = std::round(std::min(seconds, kLongestSeconds) * 1000.0);
  return static_cast<std::int64_t>(milliseconds) / 1000;
}

}  // namespace

void UICountDownTimeExt::Reflect(engine::TypeInfo<UICountDownTimeExt>& type) {
  type.Base<orvix::UICountDownTime>().Field("setDayFormat", &UICountDownTimeExt::setDayFormat);
}

std::string UICountDownTimeExt::ToTimeFormat(float time) { return HourFormat(time); }

std::string UICountDownTimeExt::HourFormat(double seconds) const {
  std::int64_t total = WholeSeconds(seconds);
  std::int64_t minutes = total / 60 % 60;
  if (setDayFormat) return fmt::format("{}d {}h", total / kSecondsPerDay, total % kSecondsPerDay / kSecondsPerHour);
  // A day or more still shows all its hours rather than dropping the days.
  if (total >= kSecondsPerHour) return fmt::format("{}h {:02}m", total / kSecondsPerHour, minutes);
  return fmt::format("{:02}m {:02}s", minutes, total % 60);
}

}  // namespace game

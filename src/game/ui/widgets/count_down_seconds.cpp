#include "game/ui/widgets/count_down_seconds.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Ten thousand years: beyond it the count-down saturates.
constexpr double kLongestSeconds = 3.2e11;

}  // namespace

std::int64_t WholeSeconds(double seconds) {
  if (!(seconds > 0)) return 0;
  double milliseconds = std::round(std::min(seconds, kLongestSeconds) * 1000.0);
  return static_cast<std::int64_t>(milliseconds) / 1000;
}

}  // namespace game

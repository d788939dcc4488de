#include "framework/foundation/layout/math_ext.h"

#include <algorithm>

namespace orvix::MathExt {

std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max) {
  return std::min(std::max(min, value), max);
}

}  // namespace orvix::MathExt

#pragma once

#include <cstdint>

namespace orvix::MathExt {

// Bounds a 64-bit amount; when min is above max the result is max.
std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max);

}  // namespace orvix::MathExt

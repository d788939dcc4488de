#pragma once

#include <cstdint>

namespace game {

inline constexpr std::int64_t kSecondsPerHour = 3600;
inline constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;

// Whole seconds of a time span of that many seconds, taken to the nearest millisecond as a span holds it; none
// for a negative or undefined span, saturated far beyond any count-down.
std::int64_t WholeSeconds(double seconds);

}  // namespace game

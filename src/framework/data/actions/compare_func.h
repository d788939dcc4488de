#pragma once

#include <cstdint>

namespace orvix {

// How a requirement or a filter compares a value with its target.
enum class CompareFunc : std::int32_t {
  None = 0,
  LessThan = 1,
  LessOrEqual = 2,
  Equal = 3,
  GreaterOrEqual = 4,
  Greater = 5,
  NotEqual = 6,
};

}  // namespace orvix

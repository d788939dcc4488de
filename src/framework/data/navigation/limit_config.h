#pragma once

#include <cstdint>

#include "engine/core/reflection.h"

namespace orvix {

enum class LimitType : std::int32_t { Unlimit = 0, ByAmount = 1 };

// How many entries of a group are active at once: all of them, or at most `value`. A new one sets no limit.
struct LimitConfig {
  static void Reflect(engine::TypeInfo<LimitConfig>& type) {
    type.Field("type", &LimitConfig::type).Field("value", &LimitConfig::value);
  }

  LimitType type = LimitType::Unlimit;
  std::int32_t value = -1;
};

}  // namespace orvix

#pragma once

#include <cstdint>

#include "engine/core/reflection.h"

namespace orvix {

enum class PeriodType : int { Second = 0, Day = 1, Week = 2, Month = 3 };

// How long a refresh period is: `duration` units of `type`. A new one means one day.
struct PeriodConfig {
  static void Reflect(engine::TypeInfo<PeriodConfig>& type) {
    type.Field("type", &PeriodConfig::type).Field("duration", &PeriodConfig::duration);
  }

  PeriodType type = PeriodType::Day;
  std::int32_t duration = 1;
};

inline void RegisterPeriodConfig() {
  engine::RegisterEnum<PeriodType>({{"Second", PeriodType::Second},
                                    {"Day", PeriodType::Day},
                                    {"Week", PeriodType::Week},
                                    {"Month", PeriodType::Month}});
  engine::types::Register<PeriodConfig>("PeriodConfig");
}

}  // namespace orvix

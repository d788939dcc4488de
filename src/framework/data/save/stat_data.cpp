/*
 * Makes the value the sole saved field of both stat classes and converts a protected stat's
 * initial value to 32 bits.
 */
#include "framework/data/save/stat_data.h"

#include <cstdint>

namespace orvix {

void StatData::Reflect(engine::TypeInfo<StatData>& type) { type.Field("value", &StatData::value); }

SafeStatData::SafeStatData(StatValue initial) : value(static_cast<std::int32_t>(initial)) {}

void SafeStatData::Reflect(engine::TypeInfo<SafeStatData>& type) { type.Field("value", &SafeStatData::value); }

}  // namespace orvix

#include "framework/data/items/stat_filter.h"

namespace orvix {

void StatFilter::Reflect(engine::TypeInfo<StatFilter>& type) {
  type.Field("name", &StatFilter::name).Field("type", &StatFilter::type).Field("value", &StatFilter::value);
}

bool StatFilter::Satify(const StatDetail& stat) const {
  const StatValue& s = stat.value;
  switch (type) {
    case CompareFunc::LessThan: return static_cast<std::int32_t>(s) < static_cast<std::int32_t>(value);
    case CompareFunc::LessOrEqual: return static_cast<std::int32_t>(s) <= static_cast<std::int32_t>(value);
    case CompareFunc::Equal: return s == value;
    case CompareFunc::GreaterOrEqual: return static_cast<std::int32_t>(s) >= static_cast<std::int32_t>(value);
    case CompareFunc::Greater: return static_cast<std::int32_t>(s) > static_cast<std::int32_t>(value);
    // A filter asking for a different value must not let the equal one through.
    case CompareFunc::NotEqual: return s != value;
    case CompareFunc::None: return true;
  }
  return true;
}

}  // namespace orvix

/*
 * Ties the id and value members of both structs to their field names; the name text is not listed.
 */
#include "framework/data/items/distinct_values.h"

namespace orvix {

void DistinctStat::Reflect(engine::TypeInfo<DistinctStat>& type) {
  type.Field("id", &DistinctStat::id).Field("value", &DistinctStat::value);
}

void DistinctEnum::Reflect(engine::TypeInfo<DistinctEnum>& type) {
  type.Field("id", &DistinctEnum::id).Field("value", &DistinctEnum::value);
}

}  // namespace orvix

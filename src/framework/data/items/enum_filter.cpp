/*
 * Ties the four members of an enumeration filter to the field names they are stored under.
 */
#include "framework/data/items/enum_filter.h"

namespace orvix {

void EnumFilter::Reflect(engine::TypeInfo<EnumFilter>& type) {
  type.Field("id", &EnumFilter::id)
      .Field("definitionId", &EnumFilter::definitionId)
      .Field("value", &EnumFilter::value)
      .Field("matchType", &EnumFilter::matchType);
}

}  // namespace orvix

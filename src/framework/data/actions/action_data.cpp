/*
 * Gives the reflection system an action record's id and three arguments under their field names.
 */
#include "framework/data/actions/action_data.h"

namespace orvix {

void ActionData::Reflect(engine::TypeInfo<ActionData>& type) {
  type.Field("id", &ActionData::id)
      .Field("arg1", &ActionData::arg1)
      .Field("arg2", &ActionData::arg2)
      .Field("arg3", &ActionData::arg3);
}

}  // namespace orvix

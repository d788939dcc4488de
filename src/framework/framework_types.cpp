#include "framework/framework_types.h"

#include "framework/foundation/components/register_component_types.h"
#include "framework/foundation/values/range.h"

namespace orvix {

void RegisterFrameworkTypes() {
  RegisterValueTypes();
  RegisterComponentTypes();
}

}  // namespace orvix

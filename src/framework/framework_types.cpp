#include "framework/framework_types.h"

#include "framework/data/data_types.h"
#include "framework/foundation/components/register_component_types.h"
#include "framework/foundation/values/range.h"
#include "framework/startup/startup_types.h"

namespace orvix {

void RegisterFrameworkTypes() {
  RegisterDataTypes();
  RegisterValueTypes();
  RegisterComponentTypes();
  RegisterStartupTypes();
}

}  // namespace orvix

#include "framework/framework_types.h"

#include "framework/data/data_types.h"
#include "framework/data/save/save_types.h"
#include "framework/foundation/foundation_types.h"
#include "framework/startup/startup_types.h"

namespace orvix {

void RegisterFrameworkTypes() {
  RegisterDataTypes();
  RegisterSaveTypes();
  RegisterFoundationTypes();
  RegisterStartupTypes();
}

}  // namespace orvix

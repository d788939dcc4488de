#include "framework/framework_types.h"

#include "framework/data/data_types.h"
#include "framework/startup/connectivity/connectivity_types.h"
#include "framework/startup/dispatch/dispatch_types.h"
#include "framework/startup/pool/pool_types.h"
#include "framework/startup/startup_types.h"

namespace orvix {

void RegisterFrameworkTypes() {
  RegisterDataTypes();
  RegisterStartupTypes();
  RegisterDispatchTypes();
  RegisterPoolTypes();
  RegisterConnectivityTypes();
}

}  // namespace orvix

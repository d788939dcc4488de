/*
 * Registers the startup code's reflected types under fixed text names in one call: the
 * LaunchEnvironment values first, then the configuration and safe-area types, and last the groups
 * that have registration functions of their own.
 */
#include "framework/startup/startup_types.h"

#include "framework/startup/boot/boot_types.h"
#include "framework/startup/connectivity/connectivity_types.h"
#include "framework/startup/dispatch/dispatch_types.h"
#include "framework/startup/global_config.h"
#include "framework/startup/pool/pool_types.h"
#include "framework/startup/safe_area/invert_safe_area.h"
#include "framework/startup/safe_area/safe_area.h"
#include "framework/startup/steps/steps_types.h"

namespace orvix {

void RegisterStartupTypes() {
  // Each value is paired with its text explicitly, so a new LaunchEnvironment value needs an entry
  // here too.
  engine::RegisterEnum<LaunchEnvironment>({{"Local", LaunchEnvironment::Local},
                                           {"Dev", LaunchEnvironment::Dev},
                                           {"Live", LaunchEnvironment::Live},
                                           {"Staging", LaunchEnvironment::Staging},
                                           {"LocalNetwork", LaunchEnvironment::LocalNetwork}});
  engine::types::Register<ProfileConfig>("ProfileConfig");
  engine::types::Register<Profiles>("Profiles");
  engine::types::Register<Language>("Language");
  engine::types::Register<GlobalConfig>("GlobalConfig");
  engine::types::Register<SafeArea>("SafeArea");
  engine::types::Register<InvertSafeArea>("InvertSafeArea");
  // A new type of one of these groups belongs in that group's function, not in this list.
  RegisterDispatchTypes();
  RegisterPoolTypes();
  RegisterConnectivityTypes();
  RegisterBootTypes();
  RegisterBootStepsTypes();
}

}  // namespace orvix

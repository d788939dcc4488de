/*
 * Adds the connection watcher to the engine's type registry under its class name.
 */
#include "framework/startup/connectivity/connectivity_types.h"

#include "framework/startup/connectivity/internet_connection_watcher.h"

namespace orvix {

void RegisterConnectivityTypes() { engine::types::Register<InternetConnectionWatcher>("InternetConnectionWatcher"); }

}  // namespace orvix

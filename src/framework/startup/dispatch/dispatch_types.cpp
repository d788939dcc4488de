/*
 * Adds the main-thread dispatcher to the engine's type registry under its class name.
 */
#include "framework/startup/dispatch/dispatch_types.h"

#include "framework/startup/dispatch/main_thread_dispatcher.h"

namespace orvix {

void RegisterDispatchTypes() { engine::types::Register<MainThreadDispatcher>("MainThreadDispatcher"); }

}  // namespace orvix

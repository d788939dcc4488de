/*
 * Registers the boot's components with the engine, each under a string that repeats its class
 * name; renaming a class does not change the string with it.
 */
#include "framework/startup/boot/boot_types.h"

#include "engine/core/reflection.h"
#include "framework/startup/boot/boot_loader.h"
#include "framework/startup/boot/boot_progress_node.h"
#include "framework/startup/boot/boot_status_node.h"
#include "framework/startup/boot/boot_step.h"

namespace orvix {

void RegisterBootTypes() {
  engine::types::Register<BootStep>("BootStep");
  engine::types::Register<BootLoader>("BootLoader");
  engine::types::Register<BootProgressNode>("BootProgressNode");
  engine::types::Register<BootStatusNode>("BootStatusNode");
}

}  // namespace orvix

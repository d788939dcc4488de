/*
 * Registers CoreHandler with the engine's types under its own name.
 */
#include "framework/player/core/core_types.h"

#include "framework/player/core/core_handler.h"

namespace orvix {

void RegisterCoreTypes() { engine::types::Register<CoreHandler>("CoreHandler"); }

}  // namespace orvix

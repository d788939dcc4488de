/*
 * Registers PoolSystem with the engine's type registry under its own name.
 */
#include "framework/startup/pool/pool_types.h"

#include "framework/startup/pool/pool_system.h"

namespace orvix {

void RegisterPoolTypes() { engine::types::Register<PoolSystem>("PoolSystem"); }

}  // namespace orvix

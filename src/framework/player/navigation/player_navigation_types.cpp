/*
 * Registers NavigationHandler with the engine's type registry under its class name, in one
 * explicit call.
 */
#include "framework/player/navigation/player_navigation_types.h"

#include "engine/core/reflection.h"
#include "framework/player/navigation/navigation_handler.h"

namespace orvix {

void RegisterPlayerNavigationTypes() { engine::types::Register<NavigationHandler>("NavigationHandler"); }

}  // namespace orvix

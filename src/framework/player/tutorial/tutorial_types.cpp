/*
 * Registers UserTutorial with the reflection under its class name, in one plain call.
 */
#include "framework/player/tutorial/tutorial_types.h"

#include "engine/core/reflection.h"
#include "framework/player/tutorial/user_tutorial.h"

namespace orvix {

void RegisterPlayerTutorialTypes() { engine::types::Register<UserTutorial>("UserTutorial"); }

}  // namespace orvix

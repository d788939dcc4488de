/*
 * Registers the two progress classes with the engine's type registry, each under its own class
 * name as text.
 */
#include "framework/player/progress/progress_types.h"

#include "framework/player/progress/stat_progress_group.h"
#include "framework/player/progress/user_progress.h"

namespace orvix {

void RegisterPlayerProgressTypes() {
  engine::types::Register<StatProgressGroup>("StatProgressGroup");
  engine::types::Register<UserProgress>("UserProgress");
}

}  // namespace orvix

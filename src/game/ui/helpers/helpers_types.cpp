/*
 * Registers the three helper components with the engine's type registry, each under a name that
 * has to match its class name.
 */
#include "game/ui/helpers/helpers_types.h"

#include "engine/core/reflection.h"
#include "game/ui/helpers/coming_soon_text.h"
#include "game/ui/helpers/game_ui_manager.h"
#include "game/ui/helpers/ui_name_group.h"

namespace game {

void RegisterHelpersTypes() {
  engine::types::Register<UINameGroup>("UINameGroup");
  engine::types::Register<ComingSoonText>("ComingSoonText");
  engine::types::Register<GameUIManager>("GameUIManager");
}

}  // namespace game

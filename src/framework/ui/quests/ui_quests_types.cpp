/*
 * Registers the drawer's type by name, which is separate from the surface name "QuestProgress"
 * used to find it.
 */
#include "framework/ui/quests/ui_quests_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/quests/quest_progress_drawer.h"

namespace orvix {

void RegisterUIQuestsTypes() { engine::types::Register<QuestProgressDrawer>("QuestProgressDrawer"); }

}  // namespace orvix

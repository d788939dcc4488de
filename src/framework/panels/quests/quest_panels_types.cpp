/*
 * Registers the quest row, group panel, points track and point reward components with the engine's
 * type registry.
 */
#include "framework/panels/quests/quest_panels_types.h"

#include "engine/core/reflection.h"
#include "framework/panels/quests/ui_quest.h"
#include "framework/panels/quests/ui_quest_group.h"
#include "framework/panels/quests/ui_quest_point_progress.h"
#include "framework/panels/quests/ui_quest_point_reward.h"

namespace orvix {

// Each string matches its class name today, but nothing ties them together when a class is
// renamed.
void RegisterQuestPanelsTypes() {
  engine::types::Register<UIQuest>("UIQuest");
  engine::types::Register<UIQuestGroup>("UIQuestGroup");
  engine::types::Register<UIQuestPointProgress>("UIQuestPointProgress");
  engine::types::Register<UIQuestPointReward>("UIQuestPointReward");
}

}  // namespace orvix

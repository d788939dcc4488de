/*
 * Registers the quest types with the reflection under fixed names, value types and bases ahead of
 * the classes whose Reflect uses them, such as Progress and DataObject before Quest.
 */
#include "framework/player/quests/quests_types.h"

#include "framework/player/quests/user_quest.h"

namespace orvix {

void RegisterPlayerQuestTypes() {
  engine::types::Register<Progress>("Progress");
  engine::types::Register<DataObject<QuestDetail>>("DataObject<QuestDetail>");
  engine::types::Register<Quest>("Quest");
  engine::types::Register<GroupObject<QuestGroupDetail>>("GroupObject<QuestGroupDetail>");
  engine::types::Register<QuestGroup>("QuestGroup");
  // The two generic bases are registered under spelled-out names, not their C++ aliases.
  engine::types::Register<UserQuestBase::GroupBase>("BaseUserDataGroup<Quest>");
  engine::types::Register<UserQuestBase>("RemotableUserDataGroup<Quest>");
  engine::types::Register<UserQuest>("UserQuest");
}

}  // namespace orvix

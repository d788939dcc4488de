/*
 * Makes the quest enums and records known to the reflection by name, including the layer entries
 * and the asset itself. Each enum pairs a text with a value.
 */
#include "framework/data/quests/quest_types.h"

#include "framework/data/quests/quest_asset.h"

namespace orvix {

void RegisterQuestTypes() {
  // An enumerator added to one of these enums needs its own pair here, as the list is written by
  // hand and does not follow the enum.
  engine::RegisterEnum<QuestRefeshType>({{"None", QuestRefeshType::None},
                                         {"OnTime", QuestRefeshType::OnTime},
                                         {"OnCompleted", QuestRefeshType::OnCompleted}});
  engine::RegisterEnum<QuestGroupType>({{"List", QuestGroupType::List}, {"Slot", QuestGroupType::Slot}});
  engine::RegisterEnum<DrawMethod>({{"Table", DrawMethod::Table}, {"Tab", DrawMethod::Tab}});
  engine::types::Register<QuestRefreshConfig>("QuestRefreshConfig");
  engine::types::Register<PointReward>("PointReward");
  engine::types::Register<QuestDetail>("QuestDetail");
  engine::types::Register<QuestGroupDetail>("QuestGroupDetail");
  engine::types::Register<QuestGroupDefinition>("QuestGroupDefinition");
  engine::types::Register<QuestLayer>("QuestLayer");
  engine::types::Register<QuestGroupLayer>("QuestGroupLayer");
  engine::types::Register<QuestAsset>("QuestAsset");
}

}  // namespace orvix

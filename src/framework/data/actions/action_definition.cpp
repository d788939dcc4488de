/*
 * Reflects the authored fields of an action definition and builds the records of the built-in
 * actions. Each factory joins a fixed id with at most one argument and leaves the others at -1.
 */
#include "framework/data/actions/action_definition.h"

namespace orvix {

void ActionDefinition::Reflect(engine::TypeInfo<ActionDefinition>& type) {
  type.Base<BaseDefinition>()
      .Field("deletable", &ActionDefinition::deletable)
      .Field("paramTypes", &ActionDefinition::paramTypes)
      .Field("enumTypes", &ActionDefinition::enumTypes);
}

ActionData ActionDefinition::LoginDayAction() { return ActionData(kLoginDay); }

ActionData ActionDefinition::UseCurrencyAction(int currencyId) { return ActionData(kUseCurrency, currencyId); }

ActionData ActionDefinition::GainCurrencyAction(int currencyId) { return ActionData(kGainCurrency, currencyId); }

ActionData ActionDefinition::OpenChestAction(int chestId) { return ActionData(kOpenChest, chestId); }

// The argument is the quest's group, so a requirement matched against this record cannot tell
// quests of one group apart.
ActionData ActionDefinition::CompleteQuestAction(int questGroupId) {
  return ActionData(kCompleteQuestInGroup, questGroupId);
}

ActionData ActionDefinition::CompleteTutorial(int tutorialId) { return ActionData(kCompleteTutorial, tutorialId); }

}  // namespace orvix

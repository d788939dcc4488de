#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/data/actions/action_data.h"
#include "framework/data/schema/base_definition.h"

namespace orvix {

// What one argument of an action holds.
enum class ActionParamType : std::int32_t {
  None = 0,
  Currency = 1,
  Item = 2,
  Chest = 3,
  Quest = 4,
  IntValue = 5,
  Enum = 6,
  QuestGroup = 7,
  Tutorial = 8,
};

// A game action that quests, offer triggers and tutorials count. The built-in actions have fixed ids that authored
// content refers to, so their values never change.
class ActionDefinition : public BaseDefinition {
 public:
  static constexpr std::int32_t kLoginDay = 2004625552;
  static constexpr std::int32_t kUseCurrency = 1980997796;
  static constexpr std::int32_t kGainCurrency = 1980997797;
  static constexpr std::int32_t kOpenChest = 234417996;
  static constexpr std::int32_t kCompleteQuestInGroup = 245162442;
  static constexpr std::int32_t kCompleteTutorial = 552188841;

  static void Reflect(engine::TypeInfo<ActionDefinition>& type);

  ActionDefinition() = default;
  explicit ActionDefinition(std::string name) : BaseDefinition(std::move(name)) {}

  static ActionData LoginDayAction();
  static ActionData UseCurrencyAction(int currencyId);
  static ActionData GainCurrencyAction(int currencyId);
  static ActionData OpenChestAction(int chestId);
  static ActionData CompleteQuestAction(int questGroupId);
  static ActionData CompleteTutorial(int tutorialId);

  // False for the built-in actions, which designers may not delete.
  bool deletable = true;
  std::array<ActionParamType, 3> paramTypes{};
  // Designer data for arguments of the enumeration kind.
  std::array<std::int32_t, 3> enumTypes{};
};

}  // namespace orvix

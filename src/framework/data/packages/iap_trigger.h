#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/actions/action_requirements.h"
#include "framework/data/base_data.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/schema/cloneable.h"

namespace orvix {

// How a trigger's conditions combine; an empty list passes either way.
enum class TriggerType : std::int32_t { AllConditionsMatched = 0, AnyConditionMatched = 1 };
// What a condition compares: a user stat, or a currency balance cut to 32 bits.
enum class Scope : std::int32_t { UserStat = 0, UserCurrency = 1 };

class IAPTriggerCondition : public ComparableValueInt {
 public:
  static void Reflect(engine::TypeInfo<IAPTriggerCondition>& type);

  Scope scope = Scope::UserStat;
};

// A candidate package list for players whose stats all pass.
class IAPTriggerTargetedContent : public Cloneable {
 public:
  static void Reflect(engine::TypeInfo<IAPTriggerTargetedContent>& type);

  IAPTriggerTargetedContent() = default;
  explicit IAPTriggerTargetedContent(std::string name) : name(std::move(name)) {}

  std::string name;
  // Each compares the user stat `contentId`.
  std::vector<std::shared_ptr<ComparableValueInt>> userStats;
  std::vector<std::shared_ptr<IAPPackageId>> contents;
};

// Decides when an offer pops up: counted actions arm it, and entering its screen with its conditions passing
// offers one package of its list.
class IAPTrigger : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<IAPTrigger>& type);

  // The player's number a condition compares.
  using ConditionValue = std::function<std::int32_t(const IAPTriggerCondition& condition)>;
  // The player's user stat of that id, as an integer.
  using StatValueOf = std::function<std::int32_t(int statId)>;

  bool ConditionsPass(const ConditionValue& valueOf) const;
  // The packages to draw the offer from: the first targeted content whose stats all pass (none when none
  // passes) for a targeted trigger with contents, else the untargeted list.
  std::vector<std::shared_ptr<IAPPackageId>> PackageIds(const StatValueOf& statOf) const;

  std::int32_t locationId = -1;
  // Counted actions that arm the trigger.
  std::int32_t frequences = 1;
  // Firings allowed while the app runs.
  std::int32_t sessionEvent = 1;
  TriggerType triggerType = TriggerType::AllConditionsMatched;
  bool userTargeted = false;
  std::vector<std::shared_ptr<IAPPackageId>> nonTargetedPackageIds;
  std::vector<std::shared_ptr<IAPTriggerTargetedContent>> targetedContents;
  std::vector<std::shared_ptr<IAPTriggerCondition>> conditions;
  // Game action ids that count.
  std::vector<std::int32_t> actions;
};

}  // namespace orvix

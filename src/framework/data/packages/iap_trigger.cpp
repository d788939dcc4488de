/*
 * Evaluates an offer trigger: whether its conditions hold, and which package list the offer is
 * drawn from. The player's numbers come in through callbacks, so the trigger holds no player state
 * and both checks leave it unchanged.
 */
#include "framework/data/packages/iap_trigger.h"

#include <algorithm>

namespace orvix {

void IAPTriggerCondition::Reflect(engine::TypeInfo<IAPTriggerCondition>& type) {
  type.Base<ComparableValueInt>().Field("scope", &IAPTriggerCondition::scope);
}

void IAPTriggerTargetedContent::Reflect(engine::TypeInfo<IAPTriggerTargetedContent>& type) {
  type.Base<Cloneable>()
      .Field("name", &IAPTriggerTargetedContent::name)
      .Field("userStats", &IAPTriggerTargetedContent::userStats)
      .Field("contents", &IAPTriggerTargetedContent::contents);
}

void IAPTrigger::Reflect(engine::TypeInfo<IAPTrigger>& type) {
  type.Base<BaseData>()
      .Field("locationId", &IAPTrigger::locationId)
      .Field("frequences", &IAPTrigger::frequences)
      .Field("sessionEvent", &IAPTrigger::sessionEvent)
      .Field("triggerType", &IAPTrigger::triggerType)
      .Field("userTargeted", &IAPTrigger::userTargeted)
      .Field("nonTargetedPackageIds", &IAPTrigger::nonTargetedPackageIds)
      .Field("targetedContents", &IAPTrigger::targetedContents)
      .Field("conditions", &IAPTrigger::conditions)
      .Field("actions", &IAPTrigger::actions);
}

bool IAPTrigger::ConditionsPass(const ConditionValue& valueOf) const {
  // any_of over an empty list is false, so without this return a trigger of the any type with no
  // conditions would never pass.
  if (conditions.empty()) return true;
  auto passes = [&valueOf](const std::shared_ptr<IAPTriggerCondition>& condition) {
    // A null entry counts as failed: it blocks a trigger that needs all conditions and is passed
    // over by one that needs any.
    return condition && condition->Compare(valueOf(*condition));
  };
  if (triggerType == TriggerType::AnyConditionMatched) return std::ranges::any_of(conditions, passes);
  return std::ranges::all_of(conditions, passes);
}

std::vector<std::shared_ptr<IAPPackageId>> IAPTrigger::PackageIds(const StatValueOf& statOf) const {
  if (!userTargeted || targetedContents.empty()) return nonTargetedPackageIds;
  for (const auto& content : targetedContents) {
    if (!content) continue;
    // Content without stats passes at once, so it serves as a catch-all and hides whatever follows
    // it. A null stat fails its content.
    const bool passes = std::ranges::all_of(
        content->userStats, [&statOf](const auto& stat) { return stat && stat->Compare(statOf(stat->contentId)); });
    if (passes) return content->contents;
  }
  return {};
}

}  // namespace orvix

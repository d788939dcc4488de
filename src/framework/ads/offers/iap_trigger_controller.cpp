/*
 * Turns counted player actions into package offers. Init makes one counter per trigger and files
 * it under each action it listens to; OnUserAction raises the counters and moves those that are
 * reached to the list of their location; OnEnterLocation fires from that list, then resets the
 * counter and takes it off. The same counter object is shared by all these lists. Listeners may
 * call back into the controller while an offer is presented, so the passes work on copies and
 * check again before they act.
 */
#include "framework/ads/offers/iap_trigger_controller.h"

#include <algorithm>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "framework/ads/offers/iap_trigger_listener.h"
#include "framework/data/packages/iap_package_asset.h"
#include "framework/foundation/collections/list_edits.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/profile/user_data.h"

namespace orvix {

namespace {

std::int32_t PlayerStat(int statId) { return UserData::Stat(statId).AsInt(); }

}  // namespace

void IAPTriggerController::Reflect(engine::TypeInfo<IAPTriggerController>& type) { type.Base<engine::Component>(); }

// Can run again: all three lists are dropped and progress starts from zero, while registered
// listeners stay. Without a package asset the lists stay empty, and later actions and locations
// find nothing to do.
void IAPTriggerController::Init() {
  actionTriggerDatas.clear();
  activableTriggers.clear();
  triggerDatas.clear();
  const IAPPackageAsset* asset = IAPPackageAsset::Ins();
  if (!asset) {
    engine::LogWarning("IAPTriggerController: no package asset, so no offer triggers");
    return;
  }
  for (const auto& trigger : asset->triggers) {
    if (!trigger) continue;
    // One object goes into the list of every action the trigger names, so different actions add to
    // the same progress.
    auto data = std::make_shared<IAPTriggerData>(trigger);
    triggerDatas.push_back(data);
    for (std::int32_t actionId : trigger->actions) actionTriggerDatas[actionId].push_back(data);
  }
}

void IAPTriggerController::OnUserAction(const ActionData& action, std::int64_t /*value*/) {
  auto counting = actionTriggerDatas.find(action.id);
  if (counting == actionTriggerDatas.end()) return;
  for (const auto& data : counting->second) {
    data->progress += 1;
    if (!data->Activable()) continue;
    TriggerList& actives = GetActives(data->Trigger().locationId);
    // A trigger that is already waiting goes on counting but is listed only once; otherwise one
    // count reached could fire it several times.
    if (std::ranges::find(actives, data) == actives.end()) actives.push_back(data);
  }
}

void IAPTriggerController::OnEnterLocation(LocationId location) {
  // A copy: firing takes triggers off the list, and listeners may count actions that add to it.
  const TriggerList due = GetActives(location);
  for (const auto& data : due) {
    // Checked for each trigger in turn, because firing an earlier one may have changed the list,
    // and so may a call to Init by a listener. The copy keeps the counters alive in either case.
    if (!IsStillDue(location, data)) continue;
    if (!SatifyUserTargeted(data->Trigger())) continue;
    std::vector<std::shared_ptr<IAPPackageId>> candidates = CandidatesOf(data->Trigger());
    // A trigger skipped here, or for its conditions above, keeps its progress and its place, so
    // the next entry to the location tries it again.
    if (candidates.empty()) continue;
    {
      // The inner block ends the mark as soon as the listeners are done. Marks are removed from
      // the back, which fits because nested passes finish before the outer one goes on.
      FiringMark mark(firing_, data);
      Fire(ListExt::Random(candidates));
    }
    // Actions counted while the listeners ran are wiped too: the next offer needs a full count
    // from here.
    data->progress = 0;
    data->eventCount += 1;
    // Searched afresh, since the listeners may have added or removed entries and an earlier
    // position could be stale.
    TriggerList& actives = GetActives(location);
    if (auto listed = std::ranges::find(actives, data); listed != actives.end()) actives.erase(listed);
  }
}

bool IAPTriggerController::IsStillDue(int locationId, const std::shared_ptr<IAPTriggerData>& data) {
  // A listener that enters the location again (its offer popup marks the same location, say) must neither fire
  // the trigger it is presenting once more nor leave the outer pass a trigger the inner one has fired.
  if (std::ranges::find(firing_, data) != firing_.end()) return false;
  const TriggerList& actives = GetActives(locationId);
  return std::ranges::find(actives, data) != actives.end();
}

void IAPTriggerController::RegisterListener(IAPTriggerListener& listener) {
  // The handle does not keep the listener alive; it turns null when the listener is destroyed,
  // which Fire relies on. Registering twice has no effect.
  engine::Handle<IAPTriggerListener> handle(listener);
  if (std::ranges::find(listeners, handle) == listeners.end()) listeners.push_back(handle);
}

void IAPTriggerController::UnregisterListener(IAPTriggerListener& listener) {
  std::erase(listeners, engine::Handle<IAPTriggerListener>(listener));
}

IAPTriggerController::TriggerList& IAPTriggerController::GetActives(int locationId) {
  // Creates an empty list for a location seen for the first time. References stay good while other
  // locations are added, because map entries do not move, but Init's clear ends them.
  return activableTriggers[locationId];
}

bool IAPTriggerController::SatifyUserTargeted(const IAPTrigger& trigger) const {
  if (trigger.conditions.empty()) return true;
  auto holds = [&trigger](const std::shared_ptr<IAPTriggerCondition>& condition) {
    // A null condition counts as not met: it fails a trigger that needs all conditions and merely
    // adds nothing to one that needs any.
    return condition && Satify(trigger, *condition);
  };
  if (trigger.triggerType == TriggerType::AnyConditionMatched) return std::ranges::any_of(trigger.conditions, holds);
  // Every trigger type other than AnyConditionMatched needs all its conditions.
  return std::ranges::all_of(trigger.conditions, holds);
}

std::vector<std::shared_ptr<IAPPackageId>> IAPTriggerController::CandidatesOf(const IAPTrigger& trigger) {
  std::vector<std::shared_ptr<IAPPackageId>> candidates = trigger.PackageIds(&PlayerStat);
  // Null entries go here, so an empty result means there is nothing to offer, and the random draw
  // cannot pick a null package.
  std::erase(candidates, nullptr);
  return candidates;
}

bool IAPTriggerController::Satify(const IAPTrigger& trigger, const IAPTriggerCondition& condition) {
  switch (condition.scope) {
    case Scope::UserStat: return condition.Compare(PlayerStat(condition.contentId));
    case Scope::UserCurrency: {
      std::shared_ptr<Currency> currency = UserCurrency::Get(condition.contentId);
      if (!currency) {
        engine::LogWarning("Offer trigger {} compares currency {}, which does not exist", trigger.name,
                           condition.contentId);
        return false;
      }
      // Saturates instead of wrapping: a balance of 3,000,000,000 compares as 2,147,483,647, not
      // as a negative number.
      return condition.Compare(engine::SaturatingCast<std::int32_t>(currency->Value()));
    }
    default: return false;
  }
}

void IAPTriggerController::Fire(const std::shared_ptr<IAPPackageId>& packageId) {
  // Handles of destroyed listeners are swept here, so a listener that never unregistered does not
  // stay listed for good.
  std::erase_if(listeners, [](const engine::Handle<IAPTriggerListener>& handle) { return !handle; });
  // A snapshot: a listener may leave, or bring another, while it presents the offer.
  const std::vector<engine::Handle<IAPTriggerListener>> hearing = listeners;
  for (const auto& listener : hearing) {
    // Checked again because an earlier listener may have destroyed this one during the pass. One
    // that merely unregistered meanwhile still gets this offer.
    if (IAPTriggerListener* alive = listener.Get()) alive->OnIAPTrigger(packageId);
  }
}

}  // namespace orvix

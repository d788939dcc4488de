#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "framework/ads/offers/iap_trigger_data.h"
#include "framework/data/actions/action_data.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/singleton_component.h"

namespace orvix {

class IAPTriggerListener;

// Puts in-store packages in front of the player. It counts the game actions each offer trigger of the package
// asset listens to; a trigger whose count is reached waits at its screen location, and entering that location
// with the trigger's conditions holding offers one of its packages, drawn at random, to every listener. The
// counts last for one run of the app. The action hub drives it: it hands over every game action after the quests
// have counted it, and every entered location, and its creation runs Init.
class IAPTriggerController : public SingletonComponent<IAPTriggerController> {
 public:
  using TriggerList = std::vector<std::shared_ptr<IAPTriggerData>>;

  static void Reflect(engine::TypeInfo<IAPTriggerController>& type);

  // Builds the counts afresh from the package asset's triggers, in designer order.
  void Init();
  // Counts one action for each trigger that lists its id (twice when listed twice); the value is not used.
  void OnUserAction(const ActionData& action, std::int64_t value);
  // Fires the location's due triggers whose conditions hold and that have a package to offer. A listener that
  // throws stops the pass: that trigger stays due as it was, and later ones are not visited.
  void OnEnterLocation(LocationId location);

  void RegisterListener(IAPTriggerListener& listener);
  void UnregisterListener(IAPTriggerListener& listener);
  // The due triggers of a location, in the order they became due.
  TriggerList& GetActives(int locationId);

  // Whether the player passes the trigger's conditions, combined by its trigger type; an empty list passes.
  bool SatifyUserTargeted(const IAPTrigger& trigger) const;
  // The packages the trigger may offer this player.
  static std::vector<std::shared_ptr<IAPPackageId>> CandidatesOf(const IAPTrigger& trigger);

  std::map<int, TriggerList> actionTriggerDatas;
  std::map<int, TriggerList> activableTriggers;
  TriggerList triggerDatas;
  std::vector<engine::Handle<IAPTriggerListener>> listeners;

 private:
  // The player's stat or currency the condition compares; a condition of another scope, or naming no currency,
  // fails.
  static bool Satify(const IAPTrigger& trigger, const IAPTriggerCondition& condition);
  // Marks a trigger as being presented for as long as its listeners run, thrown out of or not.
  struct FiringMark {
    FiringMark(TriggerList& firing, std::shared_ptr<IAPTriggerData> data) : firing(firing) {
      firing.push_back(std::move(data));
    }
    ~FiringMark() { firing.pop_back(); }
    FiringMark(const FiringMark&) = delete;
    FiringMark& operator=(const FiringMark&) = delete;
    TriggerList& firing;
  };

  bool IsStillDue(int locationId, const std::shared_ptr<IAPTriggerData>& data);
  // Hands the package to every listener, in the order they joined.
  void Fire(const std::shared_ptr<IAPPackageId>& packageId);

  TriggerList firing_;
};

}  // namespace orvix

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/singleton_component.h"
#include "framework/foundation/notify/observer_provider.h"
#include "framework/panels/collect/collect_request.h"
#include "framework/player/currency/unit_apply_type.h"

namespace orvix {

class ChestKey;
class ConsumedReward;
class Currency;
class Item;

// Where gains in the player's state wait to be shown. Every gain of a currency, an item or a chest key is filed
// under its kind; the collect handlers beside the counters watch their kind by its scope name and, when playback
// is allowed, take the pending requests and fly icons. It draws nothing and saves nothing.
class CollectingManager : public SingletonComponent<CollectingManager>, public IObservable {
 public:
  using RequestList = std::vector<std::shared_ptr<CollectRequest>>;

  static void Reflect(engine::TypeInfo<CollectingManager>& type);

  // Hooks the registry to the gain events of the currencies and the inventory, once: a second call does nothing,
  // as it would file every gain twice. Call it after the player state has loaded.
  void Init();

  // Gain handlers; the apply type is not used. A currency gain merges into the pending request of its currency;
  // item and key gains stay apart.
  void OnCurrencyAdded(Currency& currency, UnitApplyType applyType);
  void OnItemAdded(Item& item, int amount, UnitApplyType applyType);
  void OnChestKeyAdded(ChestKey& chestKey, int amount, UnitApplyType applyType);

  void AddRequest(std::shared_ptr<CollectRequest> request, bool notify);
  void AddRequest(std::shared_ptr<CollectCurrency> request, bool notify);
  // Only chest rewards, filed as key requests without a notification.
  void AddRequest(const ConsumedReward& reward);

  // The kind's list, or null. With andRemove the kind leaves the registry and the list is the caller's.
  std::shared_ptr<RequestList> Find(CollectType type, bool andRemove);
  std::shared_ptr<CollectCurrency> FindCurrency(CurrencyId currencyId, bool andRemove);
  // None when no item gain is filed; else the requests of that kind of item, in order.
  std::optional<std::vector<std::shared_ptr<CollectItem>>> FindItems(ItemDefinitionId definitionId, bool andRemove);
  std::shared_ptr<CollectStat> FindStat(int statId, bool andRemove);
  // These do not notify.
  void RemoveCurrency(CurrencyId currencyId);
  void RemoveItems(ItemDefinitionId definitionId);
  void RemoveStat(int statId);

  void Notify(CollectType type);
  // Every kind, one notification each, in kind order.
  void NotifyAll();
  // Also tells the new observer at once, and only it, so that it plays what is already pending.
  void Subcribe(IObserver& observer, CollectType type);
  void Unsubcribe(IObserver& observer);

  // While the top flag is true, handlers play even with popups queued. Every push is paired with one pop; a pop
  // of an empty stack throws std::out_of_range.
  static void PushAllowPopup();
  static void PopAllowPopup();
  // Gains of an ignored currency file nothing, and are not brought back when it is no longer ignored.
  void AddIgnoredCurrency(int currencyId);
  void RemoveIgnoredCurrency(int currencyId);

  // The master switch: while off no handler plays. Switching it on does not notify; the caller calls NotifyAll.
  bool AllowCollect() const { return allowCollect_; }
  void SetAllowCollect(bool allow) { allowCollect_ = allow; }
  bool AllowPopupCollect() const { return !allowFlags.empty() && allowFlags.back(); }

  std::map<CollectType, std::shared_ptr<RequestList>> requests;
  std::vector<bool> allowFlags;
  std::vector<int> ignoreCurrencies;
  ObserverProvider<CollectingManager> provider;

 private:
  bool IsIgnored(int currencyId) const;
  RequestList* ListOf(CollectType type);

  bool allowCollect_ = true;
  bool hooked_ = false;
};

}  // namespace orvix

/*
 * Collects gain events from the player's state and holds them as requests, in one list per kind,
 * until a handler takes them. Init connects the events, the On methods turn each into a request,
 * and AddRequest files it and, if asked, notifies the observers of that kind. Handlers answer
 * through the Find methods, which can remove what they return. Observers may do this inside the
 * notification, so a list must be complete before Notify is called.
 */
#include "framework/panels/collect/collecting_manager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/field_codec.h"
#include "framework/data/features/chest_detail.h"
#include "framework/data/items/item_detail.h"
#include "framework/data/rewards/consumed_rewards.h"
#include "framework/foundation/collections/list_edits.h"
#include "framework/player/currency/currency.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/inventory/chest_key.h"
#include "framework/player/inventory/item.h"
#include "framework/player/inventory/user_inventory.h"

namespace orvix {
namespace {

// NotifyAll walks this array. A new kind must be added here and to ScopeName, or its observers are
// not told.
constexpr CollectType kKinds[] = {CollectType::Currency, CollectType::Item, CollectType::ChestKey, CollectType::Stat};

// Gains of one currency add up; a sum past the 64-bit range stays at its end.
std::int64_t AddAmounts(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // An overflow needs both amounts to have the same sign, so the sign of b alone tells which end
  // was passed. The maximum plus 1 stays at the maximum.
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Returns the oldest request that has the type R and satisfies the predicate, or null for a
// missing list or no match. Requests of another class in the same list are passed over.
template <typename R>
std::shared_ptr<R> TakeFirst(CollectingManager::RequestList* list, bool andRemove, auto matches) {
  if (!list) return nullptr;
  for (auto it = list->begin(); it != list->end(); ++it) {
    auto request = std::dynamic_pointer_cast<R>(*it);
    if (!request || !matches(*request)) continue;
    // Erasing makes the iterator invalid, which is harmless only because the function returns
    // right after. The local pointer keeps the request alive for the caller.
    if (andRemove) list->erase(it);
    return request;
  }
  return nullptr;
}

}  // namespace

void CollectingManager::Reflect(engine::TypeInfo<CollectingManager>& type) {
  type.Property("AllowCollect", &CollectingManager::AllowCollect, &CollectingManager::SetAllowCollect)
      .Method("NotifyAll", &CollectingManager::NotifyAll);
}

void CollectingManager::Init() {
  if (hooked_) return;
  hooked_ = true;
  if (std::shared_ptr<UserCurrency> currencies = UserCurrency::Ins()) {
    currencies->OnCurrencyAdded.Add(
        [this](Currency& currency, UnitApplyType applyType) { OnCurrencyAdded(currency, applyType); }, this);
  }
  if (std::shared_ptr<UserInventory> inventory = UserInventory::Ins()) {
    inventory->onItemAdded.Add(
        [this](Item& item, int amount, UnitApplyType applyType) { OnItemAdded(item, amount, applyType); }, this);
    inventory->onChestKeyAdded.Add([this](ChestKey& chestKey, int amount,
                                          UnitApplyType applyType) { OnChestKeyAdded(chestKey, amount, applyType); },
                                   this);
  }
}

void CollectingManager::OnCurrencyAdded(Currency& currency, UnitApplyType) {
  double modifier = currency.Modifier();
  // Only rises are filed; a spent or unchanged currency stops here.
  if (modifier <= 0 || IsIgnored(currency.Id())) return;
  AddRequest(std::make_shared<CollectCurrency>(currency, engine::SaturatingCast<std::int64_t>(modifier)), true);
}

void CollectingManager::OnItemAdded(Item& item, int amount, UnitApplyType) {
  std::shared_ptr<ItemDetail> detail = item.Detail();
  if (!detail) {
    // An item without a detail is filed under the id -1, with neither picture nor template, so
    // FindItems returns it only for that id.
    AddRequest(std::make_shared<CollectItem>(-1, amount, engine::SpriteName{}, nullptr), true);
    return;
  }
  AddRequest(std::make_shared<CollectItem>(detail->definitionId, amount, detail->icon, detail->UITemplate()), true);
}

void CollectingManager::OnChestKeyAdded(ChestKey& chestKey, int amount, UnitApplyType) {
  std::shared_ptr<ChestDetail> chest = chestKey.ChestDetail();
  engine::SpriteName icon = chest ? chest->keyIcon : engine::SpriteName{};
  AddRequest(std::make_shared<CollectRequest>(CollectType::ChestKey, amount, std::move(icon)), true);
}

// Looks up without creating an entry, unlike the indexing in AddRequest. The plain pointer holds
// only while the kind stays in the registry; Find with andRemove may end that.
CollectingManager::RequestList* CollectingManager::ListOf(CollectType type) {
  auto found = requests.find(type);
  return found != requests.end() ? found->second.get() : nullptr;
}

void CollectingManager::AddRequest(std::shared_ptr<CollectRequest> request, bool notify) {
  // Read before the request is moved into the list, as the pointer is empty afterwards.
  CollectType type = request->type;
  std::shared_ptr<RequestList>& list = requests[type];
  if (!list) list = std::make_shared<RequestList>();
  list->push_back(std::move(request));
  if (notify) Notify(type);
}

// Overload resolution picks this merging version only for a pointer typed as CollectCurrency. The
// same object passed as a CollectRequest pointer would be appended as a separate request.
void CollectingManager::AddRequest(std::shared_ptr<CollectCurrency> request, bool notify) {
  if (std::shared_ptr<CollectCurrency> pending = FindCurrency(request->currencyId, false)) {
    // The list holds the same object, so the change is made in place: a pending 50 and a new 30
    // leave one request of 80.
    pending->amount = AddAmounts(pending->amount, request->amount);
  } else {
    std::shared_ptr<RequestList>& list = requests[CollectType::Currency];
    if (!list) list = std::make_shared<RequestList>();
    list->push_back(std::move(request));
  }
  if (notify) Notify(CollectType::Currency);
}

void CollectingManager::AddRequest(const ConsumedReward& reward) {
  if (reward.Type() != RewardType::Chest) return;
  AddRequest(std::make_shared<CollectRequest>(CollectType::ChestKey, reward.Amount(), reward.Icon()), false);
}

std::shared_ptr<CollectingManager::RequestList> CollectingManager::Find(CollectType type, bool andRemove) {
  auto found = requests.find(type);
  if (found == requests.end()) return nullptr;
  // The copied pointer keeps the list alive once its entry is erased. The next gain then starts a
  // new list, so one filed during playback does not disturb the caller's loop.
  std::shared_ptr<RequestList> list = found->second;
  if (andRemove) requests.erase(found);
  return list;
}

std::shared_ptr<CollectCurrency> CollectingManager::FindCurrency(CurrencyId currencyId, bool andRemove) {
  return TakeFirst<CollectCurrency>(ListOf(CollectType::Currency), andRemove,
                                    [&](const CollectCurrency& request) { return request.currencyId == currencyId; });
}

std::optional<std::vector<std::shared_ptr<CollectItem>>> CollectingManager::FindItems(ItemDefinitionId definitionId,
                                                                                      bool andRemove) {
  RequestList* list = ListOf(CollectType::Item);
  if (!list) return std::nullopt;
  std::vector<std::shared_ptr<CollectItem>> found;
  for (const std::shared_ptr<CollectRequest>& request : *list) {
    auto item = std::dynamic_pointer_cast<CollectItem>(request);
    if (item && item->definitionId == definitionId) found.push_back(item);
  }
  // The matches were copied out first, so they outlive the removal. The list itself stays in the
  // map even when emptied, and a later call then returns an empty vector, not nullopt.
  if (andRemove) RemoveItems(definitionId);
  return found;
}

std::shared_ptr<CollectStat> CollectingManager::FindStat(int statId, bool andRemove) {
  return TakeFirst<CollectStat>(ListOf(CollectType::Stat), andRemove,
                                [&](const CollectStat& request) { return request.statId == statId; });
}

// Takes the first match and drops it, while RemoveItems and RemoveStat erase every match.
void CollectingManager::RemoveCurrency(CurrencyId currencyId) { FindCurrency(currencyId, true); }

void CollectingManager::RemoveItems(ItemDefinitionId definitionId) {
  if (RequestList* list = ListOf(CollectType::Item)) {
    std::erase_if(*list, [&](const std::shared_ptr<CollectRequest>& request) {
      auto item = std::dynamic_pointer_cast<CollectItem>(request);
      return item && item->definitionId == definitionId;
    });
  }
}

void CollectingManager::RemoveStat(int statId) {
  if (RequestList* list = ListOf(CollectType::Stat)) {
    std::erase_if(*list, [&](const std::shared_ptr<CollectRequest>& request) {
      auto stat = std::dynamic_pointer_cast<CollectStat>(request);
      return stat && stat->statId == statId;
    });
  }
}

void CollectingManager::Notify(CollectType type) {
  const std::string scope(ScopeName(type));
  provider.Notify(*this, {scope});
}

void CollectingManager::NotifyAll() {
  for (CollectType type : kKinds) Notify(type);
}

void CollectingManager::Subcribe(IObserver& observer, CollectType type) {
  const std::string scope(ScopeName(type));
  provider.Subscribe(observer, {scope});
  // The subscription is already in place when the observer is called. The span points at a local
  // string, so an observer must not keep it beyond the call.
  observer.OnNotify(*this, std::span<const std::string>(&scope, 1));
}

void CollectingManager::Unsubcribe(IObserver& observer) { provider.Unsubscribe(observer); }

void CollectingManager::PushAllowPopup() {
  // Without a registry, both the push and the pop do nothing.
  if (CollectingManager* registry = Ins()) registry->allowFlags.push_back(true);
}

void CollectingManager::PopAllowPopup() {
  if (CollectingManager* registry = Ins()) ListExt::Pop(registry->allowFlags);
}

bool CollectingManager::IsIgnored(int currencyId) const {
  return std::ranges::find(ignoreCurrencies, currencyId) != ignoreCurrencies.end();
}

void CollectingManager::AddIgnoredCurrency(int currencyId) {
  // Ignoring is not counted: after two adds, a single remove lifts it.
  if (!IsIgnored(currencyId)) ignoreCurrencies.push_back(currencyId);
}

void CollectingManager::RemoveIgnoredCurrency(int currencyId) { std::erase(ignoreCurrencies, currencyId); }

}  // namespace orvix

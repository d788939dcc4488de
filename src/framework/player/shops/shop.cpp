/*
 * Fills a shop with offers, keeps them bound to the designer's definitions and passes their
 * changes on to UserShop. A refill runs from DoRefreshAsync to DoRefresh, which stores the next
 * deadline, empties the shop, gathers candidates from its group or the active layer and lets Draw
 * choose. A load takes another path: OnLoad binds the saved offers to definitions again and only
 * then listens to them. After that, a change of stock comes back through OnShopItemUpdated, which
 * removes the offer or reports it.
 */
#include "framework/player/shops/shop.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/data/definitions/shop_asset.h"
#include "framework/data/layers/layer_detail.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/shops/user_shop.h"

namespace orvix {
namespace {

using ItemDetails = std::vector<std::shared_ptr<ShopItemDetail>>;

std::shared_ptr<ShopItemDetail> TakeAt(ItemDetails& list, int index) {
  std::shared_ptr<ShopItemDetail> taken = list[static_cast<std::size_t>(index)];
  list.erase(list.begin() + index);
  return taken;
}

// The list must not be empty. The drawn offer leaves it, so repeated draws from one list never
// give the same entry twice.
std::shared_ptr<ShopItemDetail> TakeRandom(ItemDetails& list) {
  return TakeAt(list, engine::random::Range(0, static_cast<int>(list.size())));
}

// At most one offer of kind One, first, then different offers drawn up to the slot count.
ItemDetails DrawList(ItemDetails candidates, int maxSlot) {
  ItemDetails chosen;
  ItemDetails ones;
  std::erase_if(candidates, [&ones](const std::shared_ptr<ShopItemDetail>& candidate) {
    if (candidate->kind != ShopItemKind::One) return false;
    ones.push_back(candidate);
    return true;
  });
  // The One offer takes a slot of its own. With maxSlot 3, two One offers and five others, the
  // result is one One offer and two others; the second One offer is dropped.
  if (!ones.empty()) chosen.push_back(TakeRandom(ones));
  while (static_cast<int>(chosen.size()) < maxSlot && !candidates.empty()) chosen.push_back(TakeRandom(candidates));
  return chosen;
}

// One offer for each slot value, the slots in order of first appearance.
ItemDetails DrawSlots(const ItemDetails& candidates) {
  std::vector<std::pair<int, ItemDetails>> slots;
  for (const auto& candidate : candidates) {
    auto slot = std::ranges::find(slots, candidate->slot, &std::pair<int, ItemDetails>::first);
    // insert may move the vector's storage, so the iterator it returns replaces the old one. Slot
    // values 2, 0, 2, 1 make the groups 2, 0, 1 and thus three offers.
    if (slot == slots.end()) slot = slots.insert(slots.end(), {candidate->slot, {}});
    slot->second.push_back(candidate);
  }
  ItemDetails chosen;
  for (auto& [slot, members] : slots) chosen.push_back(TakeRandom(members));
  return chosen;
}

engine::DateTime Now() { return engine::time::Now(); }

}  // namespace

void Shop::Reflect(engine::TypeInfo<Shop>& type) {
  type.Field("shopId", &Shop::shopId)
      .Field("refreshTime", &Shop::refreshTime)
      .Field("shopItems", &Shop::shopItems)
      .Field("layerId", &Shop::layerId)
      .Field("removedItemIds", &Shop::removedItemIds);
}

std::shared_ptr<ShopDetail> Shop::Detail() const {
  ShopAsset* asset = ShopAsset::Ins();
  return asset ? asset->FindShop(shopId) : nullptr;
}

ShopType Shop::Type() const {
  std::shared_ptr<ShopDetail> detail = Detail();
  return detail ? detail->type : ShopType::List;
}

std::vector<std::shared_ptr<ShopItem>> Shop::ShopItems() const {
  std::vector<std::shared_ptr<ShopItem>> items;
  items.reserve(shopItems.Size());
  for (const auto& [detailId, item] : shopItems) items.push_back(item);
  return items;
}

double Shop::LastSeconds() const { return refreshTime.DiffSeconds(); }

bool Shop::RefreshEnabled() const {
  std::shared_ptr<ShopDetail> detail = Detail();
  return detail && detail->refreshConfig.enabled;
}

bool Shop::CanRefresh() const { return RefreshEnabled() && refreshTime.LocalTime() < Now() && !refreshing; }

bool Shop::HaveFreeItem() const {
  return std::ranges::any_of(shopItems, [](const auto& entry) {
    const std::shared_ptr<ShopItem>& item = entry.second;
    return item->Quantity() > 0 && item->Price().value == 0;
  });
}

engine::Task<> Shop::DoRefreshAsync(bool forced) {
  if (refreshing) co_return;
  // Keeps the shop alive across the awaits below. It is declared before clear, so it is destroyed
  // after it and the mark is reset on a living shop. The shop must already be owned by a
  // shared_ptr, or shared_from_this throws.
  std::shared_ptr<Shop> self = shared_from_this();
  refreshing = true;
  // Cleared however the refresh ends, so that a failed call never stops the shop from refreshing again.
  struct ClearMark {
    Shop& shop;
    ~ClearMark() { shop.refreshing = false; }
  } clear{*self};
  try {
    if (forced) {
      co_await DoRefresh();
      co_return;
    }
    const engine::DateTime deadline = co_await refreshTime.GetTime(UserData::UserId());
    if (deadline <= Now()) {
      co_await DoRefresh();
    } else {
      Notify();
    }
  } catch (const std::exception& error) {
    engine::LogWarning("Shop {}: refresh failed: {}", shopId, error.what());
  }
}

engine::Task<> Shop::DoRefresh() {
  std::shared_ptr<Shop> self = shared_from_this();
  std::shared_ptr<ShopDetail> detail = Detail();
  if (!detail) co_return;
  // Minutes to seconds: a period of 90 gives 5400. The product is formed as a double, so a very
  // long period is limited on the way to 32 bits and does not overflow.
  const double seconds = static_cast<double>(detail->refreshConfig.period) * 60;
  co_await refreshTime.UpdateTimeBySecond(UserData::UserId(), engine::SaturatingCast<std::int32_t>(seconds));
  // The designer's asset may have changed while the deadline was on its way.
  detail = Detail();
  ShopAsset* asset = ShopAsset::Ins();
  if (!detail || !asset) co_return;

  ClearItems();
  layerId = -1;
  removedItemIds.clear();
  ItemDetails candidates = asset->FindByGroup(shopId);
  if (std::shared_ptr<LayerDetail> layer = asset->GetActiveLayer()) {
    std::shared_ptr<ShopLayer> shopLayer = asset->GetShopLayer(layer, *detail);
    if (shopLayer && !shopLayer->shopItems.empty()) {
      // A layer's list replaces the group's offers and is not mixed with them. layerId is set only
      // when that list is used, since OnLoad looks there for the definitions of the saved offers.
      candidates = shopLayer->shopItems;
      layerId = layer->id;
    }
  }
  // Both drawing functions read each candidate's fields without a check, so nulls must go first.
  std::erase(candidates, nullptr);
  for (const std::shared_ptr<ShopItemDetail>& chosen : Draw(*detail, std::move(candidates))) {
    auto item = std::make_shared<ShopItem>(chosen);
    // A random offer that drew nothing leaves its place empty; no other candidate is drawn for it.
    if (!item->HasContent()) continue;
    Add(item);
  }
  if (std::shared_ptr<UserShop> part = UserShop::Ins()) part->NotifyShopRefresh(*this);
}

ItemDetails Shop::Draw(const ShopDetail& detail, ItemDetails candidates) const {
  switch (detail.type) {
    case ShopType::List:
      // Without a slot count every candidate is offered, in order.
      if (detail.refreshConfig.maxSlot <= 0) return candidates;
      return DrawList(std::move(candidates), detail.refreshConfig.maxSlot);
    case ShopType::Slot: return DrawSlots(candidates);
    default: return {};
  }
}

std::shared_ptr<ShopItem> Shop::FindShopItem(int detailId) const {
  const std::shared_ptr<ShopItem>* item = shopItems.Find(detailId);
  return item ? *item : nullptr;
}

void Shop::Listen(ShopItem& item) {
  // Repeated calls for one offer leave a single handler, because the old one goes before the new
  // one is added; one change is then reported once.
  item.OnUpdated.RemoveOwner(this);
  // An offer a widget still holds must not reach a shop that is gone.
  std::shared_ptr<Shop> self = weak_from_this().lock();
  engine::ListenerOwner owner = self ? engine::ListenerOwner(self) : engine::ListenerOwner::Key(this);
  item.OnUpdated.Add([this](ShopItem& changed) { OnShopItemUpdated(changed); }, owner);
}

void Shop::StopListening(ShopItem& item) { item.OnUpdated.RemoveOwner(this); }

void Shop::ClearItems() {
  // An offer may still be held elsewhere, and once the map is cleared the shop can no longer reach
  // it to detach.
  for (auto& [detailId, item] : shopItems) StopListening(*item);
  shopItems.Clear();
}

void Shop::Add(const std::shared_ptr<ShopItem>& item) {
  if (std::shared_ptr<ShopItem> replaced = FindShopItem(item->DetailId()); replaced && replaced != item) {
    StopListening(*replaced);
  }
  shopItems.Set(item->DetailId(), item);
  Listen(*item);
}

// Pass a pointer held outside shopItems, as OnShopItemUpdated does: a reference to the map's own
// entry would not survive the Erase, and item is still read after it.
void Shop::Remove(const std::shared_ptr<ShopItem>& item) {
  StopListening(*item);
  shopItems.Erase(item->DetailId());
  if (std::ranges::find(removedItemIds, item->DetailId()) == removedItemIds.end()) {
    removedItemIds.push_back(item->DetailId());
  }
  if (std::shared_ptr<UserShop> part = UserShop::Ins()) part->NotifyShopItemRemoved(*this, *item);
}

void Shop::OnShopItemUpdated(ShopItem& item) {
  std::shared_ptr<ShopDetail> detail = Detail();
  std::shared_ptr<ShopItem> held = FindShopItem(item.DetailId());
  // Only a stock of exactly 0 counts; -1 is unlimited. The pointer comparison keeps an old offer,
  // already replaced by one with the same id, from removing its successor.
  if (detail && detail->removeItemOutStock && item.Quantity() == 0 && held.get() == &item) {
    Remove(held);
    return;
  }
  if (std::shared_ptr<UserShop> part = UserShop::Ins()) part->NotifyShopItemUpdated(*this, item);
}

void Shop::Notify() {
  if (std::shared_ptr<UserShop> part = UserShop::Ins()) part->Notify({std::to_string(shopId)});
}

void Shop::OnLoad() {
  std::shared_ptr<ShopDetail> detail = Detail();
  ShopAsset* asset = ShopAsset::Ins();
  // Ids are gathered first because erasing inside the loop would disturb the iteration.
  std::vector<int> empty;
  for (const auto& [detailId, item] : shopItems) {
    if (!item) empty.push_back(detailId);
  }
  for (int detailId : empty) shopItems.Erase(detailId);
  if (!detail || !asset) return;

  std::shared_ptr<ShopLayer> shopLayer;
  if (detail->layerEnabled && layerId != -1) {
    shopLayer = asset->GetShopLayer(asset->GetLayerById(layerId), *detail);
    if (!shopLayer) {
      engine::LogWarning("Shop {}: its layer {} is gone; it keeps its own offers", shopId, layerId);
      layerId = -1;
    }
  }
  if (shopLayer) {
    BindToLayer(*shopLayer);
  } else {
    if (detail->activeOnLoad && !detail->refreshConfig.enabled) AddMissingItems();
    UpdateShopItemDetails();
  }
  // Last, because the binding steps above erase offers without detaching them.
  for (auto& [detailId, item] : shopItems) Listen(*item);
}

void Shop::BindToLayer(const ShopLayer& layer) {
  std::vector<int> gone;
  for (auto& [detailId, item] : shopItems) {
    auto found = std::ranges::find_if(
        layer.shopItems, [&](const auto& definition) { return definition && definition->id == item->DetailId(); });
    if (found == layer.shopItems.end()) {
      gone.push_back(detailId);
    } else {
      // Only the definition changes; the stock left and the drawn content stay as saved.
      item->SetDetail(*found);
    }
  }
  for (int detailId : gone) shopItems.Erase(detailId);
}

// OnLoad has checked that the asset is there. The offers are stored with Set and not Add, as
// OnLoad attaches the listeners to all of them afterwards.
void Shop::AddMissingItems() {
  ShopAsset* asset = ShopAsset::Ins();
  for (const std::shared_ptr<ShopItemDetail>& definition : asset->FindByGroup(shopId)) {
    if (!definition || shopItems.Contains(definition->id)) continue;
    if (std::ranges::find(removedItemIds, definition->id) != removedItemIds.end()) continue;
    auto item = std::make_shared<ShopItem>(definition);
    // A random offer that drew nothing is tried again at the next load.
    if (item->HasContent()) shopItems.Set(definition->id, item);
  }
}

void Shop::UpdateShopItemDetails() {
  ShopAsset* asset = ShopAsset::Ins();
  std::vector<int> gone;
  for (auto& [detailId, item] : shopItems) {
    std::shared_ptr<ShopItemDetail> definition = asset ? asset->FindItem(item->DetailId()) : nullptr;
    if (definition) {
      item->SetDetail(definition);
    } else {
      gone.push_back(detailId);
    }
  }
  for (int detailId : gone) shopItems.Erase(detailId);
}

}  // namespace orvix

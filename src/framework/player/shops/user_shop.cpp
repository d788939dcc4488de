/*
 * Keeps the player's shops and mirrors them into the player's remote document. OnLoad drops and
 * creates shops, lets each one load its offers and, with remote storage on, subscribes the cloud
 * writers; UpdateLogin adds the timed shops and starts their refreshes. Shops report changes
 * through the three Notify methods for refresh, update and removal, which mark the data dirty and
 * raise events, and the writers turn these into queued document writes. In the other direction,
 * OnRemoteDataSync copies the document's records into the shops, or fills a document that has
 * none.
 */
#include "framework/player/shops/user_shop.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "framework/data/definitions/shop_asset.h"
#include "framework/data/layers/layer_detail.h"
#include "framework/data/save/local_data.h"
#include "framework/online/timers/sync_date.h"
#include "framework/player/document_writes.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/global_config.h"

namespace orvix {
namespace {

const std::string kShops = "Shops";

using remotedata::RemoteShop;
using remotedata::RemoteShopItem;

bool StoreRemoteData() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config && config->StoreRemoteData();
}

bool SyncDateOn() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config && config->SyncDate();
}

bool Synced(const Shop& shop) {
  std::shared_ptr<ShopDetail> detail = shop.Detail();
  return detail && detail->sync;
}

RemoteShop RecordOf(const Shop& shop) {
  std::vector<RemoteShopItem> items;
  for (const std::shared_ptr<ShopItem>& item : shop.ShopItems()) {
    // Takes the field contentId and not ContentId(), so an offer that drew nothing is written as
    // -1 and not with its definition's id.
    items.emplace_back(item->DetailId(), item->Quantity(), item->contentId);
  }
  return RemoteShop(shop.Id(), shop.layerId, shop.refreshTime.LocalTime(), items);
}

// The server keeps the deadline of a shop written into a new document; nobody waits for the answer.
engine::Task<> PushShopDeadline(std::string userId, int shopId, std::int32_t seconds) {
  // userId is taken by value because the coroutine can outlive the caller's string. Errors are
  // caught here since the caller does not await the task.
  try {
    co_await SyncDate::PushSeconds(std::move(userId), shopId, seconds);
  } catch (const std::exception& error) {
    engine::LogWarning("Shop {}: the server did not take its deadline: {}", shopId, error.what());
  }
}

// Same sum as in Shop::DoRefresh, so the server and the shop count equal periods: 15 gives 900
// seconds.
std::int32_t PeriodSeconds(const ShopDetail& detail) {
  return engine::SaturatingCast<std::int32_t>(static_cast<double>(detail.refreshConfig.period) * 60);
}

}  // namespace

void UserShop::Reflect(engine::TypeInfo<UserShop>& type) {
  type.Base<RemotableUserData<remotedata::FirestoreUserData>>().Field("shops", &UserShop::shops);
}

std::shared_ptr<UserShop> UserShop::Ins() { return LocalData::Get<UserShop>(); }

std::vector<std::shared_ptr<Shop>> UserShop::Shops() const {
  std::vector<std::shared_ptr<Shop>> list;
  list.reserve(shops.Size());
  for (const auto& [shopId, shop] : shops) list.push_back(shop);
  return list;
}

std::shared_ptr<Shop> UserShop::Find(int shopId) const {
  const std::shared_ptr<Shop>* shop = shops.Find(shopId);
  return shop ? *shop : nullptr;
}

std::vector<std::shared_ptr<ShopItem>> UserShop::FindShopItems(int shopId) const {
  std::shared_ptr<Shop> shop = Find(shopId);
  return shop ? shop->ShopItems() : std::vector<std::shared_ptr<ShopItem>>{};
}

// --- load and login ---

void UserShop::OnLoad() {
  RemotableUserData::OnLoad();
  // Must come before the loop below, which calls each shop without a null check.
  DropVanishedShops();
  CreateFixedShops();
  for (auto& [shopId, shop] : shops) shop->OnLoad();
  if (StoreRemoteData()) SubscribeCloudWriters();
}

void UserShop::DropVanishedShops() {
  std::vector<int> gone;
  for (const auto& [shopId, shop] : shops) {
    if (!shop || !shop->Detail()) gone.push_back(shopId);
  }
  for (int shopId : gone) shops.Erase(shopId);
}

void UserShop::CreateFixedShops() {
  ShopAsset* asset = ShopAsset::Ins();
  if (!asset) return;
  for (const std::shared_ptr<ShopDetail>& detail : asset->Shops()) {
    // Timed shops are left to UpdateLogin, and a shop that already exists keeps its saved state.
    if (!detail || !detail->activeOnLoad || detail->refreshConfig.enabled || shops.Contains(detail->id)) continue;
    // Its offers are added by the shop's own load, as for a shop loaded from the file.
    shops.Set(detail->id, std::make_shared<Shop>(*detail));
    dirty = true;
  }
}

void UserShop::SubscribeCloudWriters() {
  OnShopRefresh.Add([this](Shop& shop) { UpdateRemoteShopRefreshed(shop); });
  OnShopItemUpdated.Add([this](Shop& shop, ShopItem& item) { UpdateRemoteShopItem(shop, item); });
  OnShopItemRemoved.Add([this](Shop& shop, ShopItem& item) { RemoveRemoteShopItem(shop, item); });
}

void UserShop::UpdateLogin() {
  ShopAsset* asset = ShopAsset::Ins();
  if (!asset) return;
  for (const std::shared_ptr<ShopDetail>& detail : asset->Shops()) {
    if (!detail || !detail->activeOnLoad || !detail->refreshConfig.enabled) continue;
    std::shared_ptr<Shop> shop = Find(detail->id);
    if (!shop) {
      shop = std::make_shared<Shop>(*detail);
      shops.Set(detail->id, shop);
      dirty = true;
    }
    // A new shop is due at once, so this call also fills it for the first time. The task is not
    // awaited: the shops refresh independently, and DoRefreshAsync logs its own failures.
    shop->DoRefreshAsync(false);
  }
}

// --- notices ---

void UserShop::NotifyShopRefresh(Shop& shop) {
  DirtyAndNotify({std::to_string(shop.Id())});
  OnShopRefresh.Raise(shop);
}

void UserShop::NotifyShopItemUpdated(Shop& shop, ShopItem& item) {
  // Two scopes are told: a change to offer 12 of shop 3 notifies "12" and then "3". Marking the
  // data dirty once is enough.
  DirtyAndNotify({std::to_string(item.DetailId())});
  Notify({std::to_string(shop.Id())});
  OnShopItemUpdated.Raise(shop, item);
}

void UserShop::NotifyShopItemRemoved(Shop& shop, ShopItem& item) {
  DirtyAndNotify({std::to_string(shop.Id())});
  OnShopItemRemoved.Raise(shop, item);
}

// --- the player's document ---

void UserShop::UpdateRemoteShopItem(Shop& shop, ShopItem& item) {
  DocumentWrites writes{*this};
  // Only an entry the document already has is updated; a shop or offer missing there is not added.
  if (!writes || !writes.Record().Shops) return;
  RemoteShop* record = writes.Record().Shops->Find(std::to_string(shop.Id()));
  if (!record || !record->ShopItems) return;
  RemoteShopItem* entry = record->ShopItems->Find(std::to_string(item.DetailId()));
  if (!entry) return;
  entry->Quantity = item.Quantity();
  entry->ContentId = item.contentId;
  // For offer 12 of shop 3 the path is Shops.3.ShopItems with key 12, so only this entry is queued
  // and not the whole shop.
  writes.Queue(kShops + "." + std::to_string(shop.Id()) + ".ShopItems", item.DetailId(), *entry);
}

void UserShop::RemoveRemoteShopItem(Shop& shop, ShopItem& item) {
  DocumentWrites writes{*this};
  if (!writes || !writes.Record().Shops) return;
  RemoteShop* record = writes.Record().Shops->Find(std::to_string(shop.Id()));
  // Erase tells whether the entry was there; without one nothing has changed and nothing is
  // queued.
  if (!record || !record->ShopItems || !record->ShopItems->Erase(std::to_string(item.DetailId()))) return;
  // The removal is expressed by the shop's whole record, now without the entry.
  writes.Queue(kShops, shop.Id(), *record);
}

void UserShop::UpdateRemoteShopRefreshed(Shop& shop) { CreateRemoteShop(shop); }

void UserShop::CreateRemoteShop(Shop& shop) {
  DocumentWrites writes{*this};
  if (!writes) return;
  auto& records = writes.Record().Shops;
  if (!records) records.emplace();
  RemoteShop record = RecordOf(shop);
  records->Set(std::to_string(shop.Id()), record);
  writes.Queue(kShops, shop.Id(), record);
}

void UserShop::CorrectSyncShops() {
  DocumentWrites writes{*this};
  if (!writes) return;
  for (const auto& [shopId, shop] : shops) {
    const auto& records = writes.Record().Shops;
    // Records already in the document are left alone, even where they differ from the local shop.
    if (Synced(*shop) && (!records || !records->Contains(std::to_string(shopId)))) CreateRemoteShop(*shop);
  }
}

void UserShop::OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) {
  if (!remoteData) return;
  auto& records = remoteData->Shops.emplace();
  std::vector<std::shared_ptr<ShopDetail>> pushed;
  for (const auto& [shopId, shop] : shops) {
    if (!Synced(*shop)) continue;
    records.Set(std::to_string(shopId), RecordOf(*shop));
    // Detail() is not null here, as Synced has just found it.
    pushed.push_back(shop->Detail());
  }
  DocumentWrites(remoteData).Queue(kShops, records);
  if (!SyncDateOn()) return;
  for (const std::shared_ptr<ShopDetail>& detail : pushed) {
    PushShopDeadline(UserData::UserId(), detail->id, PeriodSeconds(*detail));
  }
}

void UserShop::OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) {
  if (!remoteData) return;
  // A document without a Shops map is filled from the local shops; otherwise its records overwrite
  // the local state.
  if (!remoteData->Shops) {
    OnRemoteDataCreated(remoteData);
    return;
  }
  for (const auto& [key, record] : *remoteData->Shops) ReadShop(record);
}

void UserShop::ReadShop(const RemoteShop& record) {
  std::shared_ptr<Shop> shop = Find(record.Id);
  if (!shop) {
    shop = CreateFromRecord(record);
    if (shop) shops.Set(record.Id, shop);
    return;
  }
  shop->refreshTime.SetLocalTime(record.NextRefreshTime.Local());
  shop->layerId = record.LayerId;
  if (!record.ShopItems) return;
  for (const auto& [key, entry] : *record.ShopItems) {
    std::shared_ptr<ShopItem> item = shop->FindShopItem(entry.Id);
    if (!item) continue;
    // The fields are set directly and not through AddQuantity, so OnUpdated is not raised and
    // values just read are not written back.
    item->quantity = entry.Quantity;
    item->contentId = entry.ContentId;
  }
}

std::shared_ptr<Shop> UserShop::CreateFromRecord(const RemoteShop& record) {
  ShopAsset* asset = ShopAsset::Ins();
  std::shared_ptr<ShopDetail> detail = asset ? asset->FindShop(record.Id) : nullptr;
  if (!detail) return nullptr;
  auto shop = std::make_shared<Shop>(*detail);
  shop->layerId = record.LayerId;
  shop->refreshTime.SetLocalTime(record.NextRefreshTime.Local());
  std::vector<std::shared_ptr<ShopItemDetail>> definitions = asset->FindByGroup(detail->id);
  if (detail->layerEnabled && record.LayerId != -1) {
    if (std::shared_ptr<ShopLayer> layer = asset->GetShopLayer(asset->GetLayerById(record.LayerId), *detail)) {
      // The layer's list replaces the group's, as in Shop::DoRefresh; when the layer's list is not
      // found, the group's definitions remain in use.
      definitions = layer->shopItems;
    }
  }
  if (!record.ShopItems) return shop;
  for (const auto& [key, entry] : *record.ShopItems) {
    auto definition = std::ranges::find_if(definitions, [&entry](const std::shared_ptr<ShopItemDetail>& candidate) {
      return candidate && candidate->id == entry.Id;
    });
    if (definition == definitions.end()) continue;
    // The constructor takes the full stock and may draw random content, so the saved values must
    // be assigned after it.
    auto item = std::make_shared<ShopItem>(*definition);
    item->quantity = entry.Quantity;
    item->contentId = entry.ContentId;
    // Add also attaches the shop as listener, so the caller only has to store the shop.
    shop->Add(item);
  }
  return shop;
}

}  // namespace orvix

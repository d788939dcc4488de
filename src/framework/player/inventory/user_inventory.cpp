/*
 * Keeps the player's items and chest keys: finds them, makes them, files them in lists and mirrors
 * them to the remote document. The map by id owns the truth; the kind, locked and variant lists
 * hold the same item pointers and are derived from it, so whatever adds or removes an item has to
 * touch them together. Loading comes first, since it prunes, completes and files the items before
 * the remote writers are attached. Local changes then travel outward through events, while remote
 * ones are written straight into the items and raise none.
 */
#include "framework/player/inventory/user_inventory.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/data/items/item_asset.h"
#include "framework/data/items/item_hooks.h"
#include "framework/data/save/null_reference_error.h"
#include "framework/data/unlock/unlock_content_detail.h"
#include "framework/foundation/platform/class_factory.h"
#include "framework/player/document_writes.h"
#include "framework/startup/global_config.h"

namespace orvix {

using remotedata::FirestoreUserData;
using remotedata::RemoteChestKey;
using remotedata::RemoteItem;

// Just these two maps are registered; the derived lists are rebuilt by InitItems.
void UserInventory::Reflect(engine::TypeInfo<UserInventory>& type) {
  type.Base<RemotableUserData<FirestoreUserData>>()
      .Field("items", &UserInventory::items)
      .Field("chestKeys", &UserInventory::chestKeys);
}

// Throws when the asset itself is absent as well as for an unknown id, so callers never handle
// null.
std::shared_ptr<ItemDetail> UserInventory::RequireDetail(int itemDetailId) {
  ItemAsset* asset = ItemAsset::Ins();
  std::shared_ptr<ItemDetail> detail = asset ? asset->Find(itemDetailId) : nullptr;
  if (!detail) {
    throw NullReferenceError("Can not FindOrCreate. ItemDetailId " + std::to_string(itemDetailId) +
                             " is not exist in assets");
  }
  return detail;
}

// Returns the caller's own reference, valid only as long as the pointer that was passed in.
const std::shared_ptr<ItemDetail>& UserInventory::RequireDetail(const std::shared_ptr<ItemDetail>& detail) {
  if (!detail) throw NullReferenceError("Can not FindOrCreate. ItemDetail is null.");
  return detail;
}

// The result has no id or values yet: Init or InitDistinct must run before it is filed. A record
// without a kind gives a plain Item.
std::shared_ptr<Item> UserInventory::NewItemOfKind(const ItemDetail& detail) {
  std::shared_ptr<ItemDefinition> kind = detail.Definition();
  std::shared_ptr<Item> item;
  try {
    if (kind) item = ClassFactory::CreateInstance<Item>(kind->name);
  } catch (const ClassFactory::InvalidCastError&) {
    engine::LogWarning("Item kind {} names a class that is not an item; a plain item is made", kind->name);
  }
  // A kind that names no item class of the game holds plain items.
  return item ? item : std::make_shared<Item>();
}

std::shared_ptr<Item> UserInventory::FindItem(int itemId) const {
  const std::shared_ptr<Item>* found = items.Find(itemId);
  return found ? *found : nullptr;
}

std::shared_ptr<Item> UserInventory::FindOrCreatePlain(const std::shared_ptr<ItemDetail>& detail) {
  RequireDetail(detail);
  if (std::shared_ptr<Item> found = FindItem(detail->id)) return found;
  return Create_Internal(detail);
}

// A new variant is filed first and given its values afterwards, which works because the lists
// share the item.
std::shared_ptr<Item> UserInventory::FindOrCreateDistinct(const std::shared_ptr<ItemDetail>& detail, Stats stats,
                                                          Enums enums) {
  RequireDetail(detail);
  if (std::shared_ptr<Item> found = Search(detail->id, stats, enums)) return found;
  // Without stat values the search asks for the plain item: a record without one (an inactive record) gets it
  // here, rather than a new variant on every call.
  if (stats.empty()) return Create_Internal(detail);
  std::shared_ptr<Item> item = CreateDistinct(detail, 0);
  item->SetStats(stats);
  if (!enums.empty()) item->SetEnums(enums);
  return item;
}

// Narrows the record's list value by value and stops once nothing is left. Values that were not
// asked for do not matter: asked for stat 1 = 5, an item with stat 1 = 5 and stat 2 = 9 matches.
// Without stats the plain item is the answer and the enums are not looked at.
std::shared_ptr<Item> UserInventory::Search(int detailId, Stats stats, Enums enums) const {
  if (stats.empty()) return FindItem(detailId);
  const ItemList* variants = distinctItems.Find(detailId);
  if (!variants || variants->empty()) return nullptr;
  // A copy, because the erasing below would otherwise remove items from the inventory's own list.
  ItemList left = *variants;
  for (const DistinctStat& stat : stats) {
    std::erase_if(left, [&stat](const auto& item) {
      const StatValue* value = item->stats.Find(stat.id);
      return !value || !(*value == StatValue(stat.value));
    });
    if (left.empty()) return nullptr;
  }
  for (const DistinctEnum& value : enums) {
    std::erase_if(left, [&value](const auto& item) {
      const std::uint8_t* held = item->enums.Find(value.id);
      return !held || *held != value.value;
    });
    if (left.empty()) return nullptr;
  }
  // Several items may match; the one filed earliest wins.
  return left.front();
}

// Makes a variant under customId, or under a drawn id for 0. Raises no onItemCreated, unlike
// Create_Internal.
std::shared_ptr<Item> UserInventory::CreateDistinct(const std::shared_ptr<ItemDetail>& detail, int customId) {
  RequireDetail(detail);
  if (customId != 0 && items.Contains(customId)) {
    engine::LogError("Item with Id {} exists", customId);
    // The item the player has is kept as it is, rather than dropped from the saved map under a new one.
    return FindItem(customId);
  }
  std::shared_ptr<Item> item = NewItemOfKind(*detail);
  item->InitDistinct(*detail, customId);
  // A drawn id that is taken is drawn again: two variants must never share an id.
  while (customId == 0 && items.Contains(item->Id())) item->InitDistinct(*detail, 0);
  // The id must be final by now, as it becomes the key.
  items[item->Id()] = item;
  distinctItems[detail->id].push_back(item);
  AddToKind(item);
  return item;
}

// Makes the record's plain item. The map slot is overwritten without a check while the lists only
// grow, so a caller must first make sure that the id is free, as the calls here do.
std::shared_ptr<Item> UserInventory::Create_Internal(const std::shared_ptr<ItemDetail>& detail) {
  RequireDetail(detail);
  std::shared_ptr<Item> item = NewItemOfKind(*detail);
  item->Init(*detail);
  items[item->Id()] = item;
  // Extends a variant list but does not start one. During InitItems none exists yet, so the item
  // is not listed twice when the lists are built.
  if (ItemList* variants = distinctItems.Find(detail->id)) variants->push_back(item);
  AddToKind(item);
  // Raised last, so that a handler already finds the item in the map and the lists.
  onItemCreated.Raise(*item);
  return item;
}

void UserInventory::AddToKind(const std::shared_ptr<Item>& item) {
  std::shared_ptr<ItemDefinition> kind = item->Definition();
  if (!kind) return;
  std::shared_ptr<ItemList>& list = definitionItemMap[kind];
  if (!list) {
    list = std::make_shared<ItemList>();
    // Both maps point to one list, so later additions and RemoveKind's clearing reach the locked
    // side too. It therefore also holds unlocked items, and readers must test each one's lock.
    if (kind->unlockedByProgress) lockedItems[kind] = list;
  }
  list->push_back(item);
}

// Null means that no kind of that name was filed; a kind emptied by RemoveKind still gives an
// empty list.
const UserInventory::ItemList* UserInventory::KindItems(const std::string& kindName) const {
  for (const auto& [kind, list] : definitionItemMap) {
    if (kind->name == kindName) return list.get();
  }
  return nullptr;
}

void UserInventory::RemoveKind(const std::string& kindName) {
  for (auto& [kind, list] : definitionItemMap) {
    if (kind->name != kindName) continue;
    // The list keeps each item alive while its map entries go, so its ids stay readable until the
    // clear.
    for (const auto& item : *list) {
      items.Erase(item->Id());
      distinctItems.Erase(item->DetailId());
    }
    list->clear();
    return;
  }
}

std::shared_ptr<ChestKey> UserInventory::FindChestKey(int chestId) {
  const std::shared_ptr<ChestKey>* found = Ins()->chestKeys.Find(chestId);
  return found ? *found : nullptr;
}

std::shared_ptr<ChestKey> UserInventory::FindOrCreateChestKey(int chestId) {
  // A reference to the map's slot: filling it below stores the key.
  std::shared_ptr<ChestKey>& key = Ins()->chestKeys[chestId];
  if (!key) key = std::make_shared<ChestKey>(chestId);
  return key;
}

std::vector<std::shared_ptr<ChestKey>> UserInventory::ChestKeys() const {
  std::vector<std::shared_ptr<ChestKey>> keys;
  for (const auto& [chestId, key] : chestKeys) keys.push_back(key);
  return keys;
}

// Works in two passes, collecting first and unlocking afterwards.
UserInventory::ItemList UserInventory::UnlockItems(const UnlockConditionDetail* condition) {
  ItemList unlocked;
  if (!condition) return unlocked;
  for (const auto& [kind, list] : lockedItems) {
    for (const auto& item : *list) {
      if (!item->Locked()) continue;
      std::shared_ptr<ItemDetail> detail = item->Detail();
      // An item whose unlock content is of another type, or missing, has no guard here and stays
      // locked.
      auto content = detail ? std::dynamic_pointer_cast<UnlockContentDetail>(detail->UnlockContent()) : nullptr;
      std::shared_ptr<UnlockConditionDetail> guard = content ? content->UnlockCondition() : nullptr;
      // Conditions are compared by id, so another object for the same condition matches too.
      if (guard && guard->id == condition->id) unlocked.push_back(item);
    }
  }
  // Whatever Unlock sets off may file new items, and growing a list during the walk above would
  // invalidate its iterators.
  for (const auto& item : unlocked) item->Unlock();
  return unlocked;
}

// False, rather than an error, when there is no inventory or no such item.
bool UserInventory::HoldsUnlocked(int itemId) {
  std::shared_ptr<UserInventory> inventory = Ins();
  std::shared_ptr<Item> item = inventory ? inventory->FindItem(itemId) : nullptr;
  return item && !item->Locked();
}

void UserInventory::OnLoad() {
  RemotableUserData::OnLoad();
  InitItems();
  // Attached after InitItems, so the items it creates do not each queue a write. The lambdas hold
  // a bare this, hence the lifetime_ token that belongs to the inventory.
  if (GlobalConfig::Ins() && GlobalConfig::Ins()->StoreRemoteData()) {
    onItemCreated.Add([this](Item& item) { OnItemCreated(item); }, lifetime_);
    onItemUpdated.Add([this](Item& item) { OnItemUpdated(item); }, lifetime_);
    onChestKeyUpdated.Add([this](ChestKey& key) { OnChestKeyUpdated(key); }, lifetime_);
  }
}

// Brings the loaded items in line with the assets, then rebuilds the lists. The steps depend on
// their order: prune, complete, file.
void UserInventory::InitItems() {
  std::vector<int> gone;
  for (const auto& [itemId, item] : items) {
    std::shared_ptr<ItemDetail> detail = item ? item->Detail() : nullptr;
    // Ids are gathered first because erasing would disturb the walk. An inactive record does not
    // drop its item; only a missing record or kind does.
    if (!detail || !detail->Definition()) gone.push_back(itemId);
  }
  for (int itemId : gone) items.Erase(itemId);
  for (const auto& [itemId, item] : items) item->InitSafeAmountIfNULL();

  // Emptied before creating, so that a repeated load does not append to old lists.
  definitionItemMap.Clear();
  lockedItems.Clear();
  distinctItems.Clear();
  if (ItemAsset* asset = ItemAsset::Ins()) {
    for (const auto& record : asset->items) {
      // The check is for the plain item's id: a saved variant 9001 of record 12 does not stop
      // plain item 12 from being made.
      if (record && record->active && !items.Contains(record->id) && record->Definition()) Create_Internal(record);
    }
  }
  // Create_Internal filed the new items already; the kind lists are rebuilt in the saved order.
  definitionItemMap.Clear();
  lockedItems.Clear();
  for (const auto& [itemId, item] : items) AddToKind(item);
  for (const auto& [kind, list] : definitionItemMap) {
    // One distinct stat is enough for the kind's items, plain ones included, to be searchable by
    // value.
    bool distinct = std::ranges::any_of(kind->stats, [](const auto& stat) { return stat && stat->distinct; });
    if (!distinct) continue;
    for (const auto& item : *list) distinctItems[item->DetailId()].push_back(item);
  }
}

// Stats go out as ints; enum values are not part of the entry.
RemoteItem UserInventory::ToRemote(Item& item) const {
  remotedata::IntMap stats;
  for (const auto& [statId, value] : item.stats) stats[statId] = value.AsInt();
  return RemoteItem(item.Id(), item.DetailId(), item.Amount(), item.Locked(), std::move(stats));
}

void UserInventory::OnItemCreated(Item& item) {
  DocumentWrites writes(*this);
  if (!saveLocally || !writes) return;
  if (!writes.Record().Items) writes.Record().Items.emplace();
  // The same entry goes into the local record and the queue, so that later updates find it there.
  RemoteItem entry = ToRemote(item);
  (*writes.Record().Items)[std::to_string(item.Id())] = entry;
  writes.Queue("Items", item.Id(), entry);
}

void UserInventory::OnItemUpdated(Item& item) {
  DocumentWrites writes(*this);
  if (!saveLocally || !writes) return;
  auto& document = writes.Record().Items;
  RemoteItem* entry = document ? document->Find(std::to_string(item.Id())) : nullptr;
  // An item that the document lacks is queued whole.
  if (!entry) {
    writes.Queue("Items", item.Id(), ToRemote(item));
    return;
  }
  entry->Amount = item.Amount();
  entry->Locked = item.Locked();
  if (!entry->Stats) entry->Stats.emplace();
  // Merged into the entry, not replaced: with 1 = 5 and 2 = 7 in the document and 1 = 6 on the
  // item, the entry ends as 1 = 6 and 2 = 7.
  for (const auto& [statId, value] : item.stats) (*entry->Stats)[statId] = value.AsInt();
  writes.Queue("Items", item.Id(), *entry);
}

void UserInventory::OnChestKeyUpdated(ChestKey& key) {
  DocumentWrites writes(*this);
  if (!saveLocally || !writes) return;
  auto& document = writes.Record().ChestKeys;
  RemoteChestKey* entry = document ? document->Find(std::to_string(key.ChestId())) : nullptr;
  RemoteChestKey made(key.ChestId(), key.Amount());
  if (entry) entry->Amount = key.Amount();
  writes.Queue("ChestKeys", key.ChestId(), entry ? *entry : made);
}

void UserInventory::FillDocument(FirestoreUserData& document) {
  // Emplacing discards earlier content, so the document ends up with exactly what the player
  // holds.
  document.Items.emplace();
  for (const auto& [itemId, item] : items) (*document.Items)[std::to_string(itemId)] = ToRemote(*item);
  document.ChestKeys.emplace();
  for (const auto& [chestId, key] : chestKeys) {
    (*document.ChestKeys)[std::to_string(chestId)] = RemoteChestKey(key->ChestId(), key->Amount());
  }
}

void UserInventory::OnRemoteDataCreated(std::shared_ptr<FirestoreUserData> remoteData) {
  if (!saveLocally || !remoteData) return;
  DocumentWrites writes(remoteData);
  FillDocument(writes.Record());
  // Whole maps are queued here, not single entries, so the record must be filled first.
  writes.Queue("Items", *writes.Record().Items);
  writes.Queue("ChestKeys", *writes.Record().ChestKeys);
}

// The document wins over local values for items held here. Entries for unknown ids are skipped,
// and local items that it does not mention stay as they are.
void UserInventory::OnRemoteDataSync(std::shared_ptr<FirestoreUserData> remoteData) {
  if (!saveLocally || !remoteData) return;
  // A document without items counts as new and is filled from this device.
  if (!remoteData->Items) {
    OnRemoteDataCreated(remoteData);
    return;
  }
  for (const auto& [key, entry] : *remoteData->Items) {
    std::shared_ptr<Item> item = FindItem(entry.Id);
    if (!item) continue;
    // Set directly, without events, so a received value is not written back.
    item->SetAmount(entry.Amount);
    item->locked = entry.Locked;
    if (!entry.Stats) continue;
    for (const auto& [statId, value] : *entry.Stats) {
      // A stat that the item does not have is ignored, not added.
      if (item->stats.Contains(statId)) item->stats[statId] = StatValue(value);
    }
  }
  // Keys follow the player to a new device as the items do.
  if (!remoteData->ChestKeys) return;
  for (const auto& [key, entry] : *remoteData->ChestKeys) {
    std::shared_ptr<ChestKey>& held = chestKeys[entry.ChestId];
    if (!held) held = std::make_shared<ChestKey>(entry.ChestId);
    // A negative count becomes 0, so -3 is held as 0.
    held->amount = std::max(0, entry.Amount);
  }
}

}  // namespace orvix

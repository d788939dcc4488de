#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/data/items/distinct_values.h"
#include "framework/data/items/item_definition.h"
#include "framework/data/items/item_detail.h"
#include "framework/data/save/local_data.h"
#include "framework/data/save/remotable/remotable_user_data.h"
#include "framework/data/unlock/unlock_condition_detail.h"
#include "framework/online/cloud/user/firestore_user_data.h"
#include "framework/player/inventory/chest_key.h"
#include "framework/player/inventory/item.h"

namespace orvix {

// The player's items and chest keys. Each active item record has its plain item from the first start; records
// of a kind with distinct stats also hold variants. The kind lists, the locked lists and the variant lists are
// rebuilt at load so that searches never walk every item. Mirrored to "Items" and "ChestKeys" of the player's
// document while cloud storage is on.
class UserInventory : public RemotableUserData<remotedata::FirestoreUserData> {
 public:
  using ItemAmountEvent = engine::Event<Item&, int, UnitApplyType>;
  using ItemEvent = engine::Event<Item&>;
  using ItemList = std::vector<std::shared_ptr<Item>>;
  // The locked lists are the kind lists themselves, shared.
  using KindMap = engine::OrderedMap<std::shared_ptr<ItemDefinition>, std::shared_ptr<ItemList>>;
  using Stats = std::span<const DistinctStat>;
  using Enums = std::span<const DistinctEnum>;

  static void Reflect(engine::TypeInfo<UserInventory>& type);
  static std::shared_ptr<UserInventory> Ins() { return LocalData::Get<UserInventory>(); }

  // A found item that is not a T gives null.
  template <typename T = Item>
  static std::shared_ptr<T> Find(int itemId) {
    return std::dynamic_pointer_cast<T>(Ins()->FindItem(itemId));
  }
  template <typename T = Item>
  static std::shared_ptr<T> FindOrCreate(const std::shared_ptr<ItemDetail>& detail) {
    return std::dynamic_pointer_cast<T>(Ins()->FindOrCreatePlain(detail));
  }
  template <typename T = Item>
  static std::shared_ptr<T> FindOrCreate(int itemDetailId) {
    return FindOrCreate<T>(RequireDetail(itemDetailId));
  }
  template <typename T = Item>
  static std::shared_ptr<T> FindOrCreate(const std::shared_ptr<ItemDetail>& detail, Stats stats, Enums enums) {
    return std::dynamic_pointer_cast<T>(Ins()->FindOrCreateDistinct(detail, stats, enums));
  }
  template <typename T = Item>
  static std::shared_ptr<T> FindOrCreate(const std::shared_ptr<ItemDetail>& detail, Stats stats) {
    return FindOrCreate<T>(detail, stats, Enums());
  }
  template <typename T = Item>
  static std::shared_ptr<T> FindOrCreate(const std::shared_ptr<ItemDetail>& detail, Enums enums) {
    return FindOrCreate<T>(detail, Stats(), enums);
  }
  template <typename T = Item>
  static std::shared_ptr<T> FindOrCreate(int itemDetailId, Stats stats, Enums enums) {
    return FindOrCreate<T>(RequireDetail(itemDetailId), stats, enums);
  }
  template <typename T = Item>
  static std::shared_ptr<T> FindOrCreate(int itemDetailId, Stats stats) {
    return FindOrCreate<T>(RequireDetail(itemDetailId), stats, Enums());
  }
  template <typename T = Item>
  static std::shared_ptr<T> FindOrCreate(int itemDetailId, Enums enums) {
    return FindOrCreate<T>(RequireDetail(itemDetailId), Stats(), enums);
  }
  template <typename T = Item>
  static std::shared_ptr<T> FindByDetail(int detailId, Stats stats, Enums enums = {}) {
    return std::dynamic_pointer_cast<T>(Ins()->Search(detailId, stats, enums));
  }
  template <typename T = Item>
  static std::shared_ptr<T> FindByDetail(int detailId, Enums enums) {
    return FindByDetail<T>(detailId, Stats(), enums);
  }
  template <typename T = Item>
  static std::shared_ptr<T> Create(int itemDetailId, int customId) {
    return Create<T>(RequireDetail(itemDetailId), customId);
  }
  template <typename T = Item>
  static std::shared_ptr<T> Create(const std::shared_ptr<ItemDetail>& detail, int customId) {
    return std::dynamic_pointer_cast<T>(Ins()->CreateDistinct(RequireDetail(detail), customId));
  }
  // The items of the first kind named as T's class (without namespace); none when no kind has that name.
  template <typename T = Item>
  static std::optional<std::vector<std::shared_ptr<T>>> FindAll(const std::function<bool(const T&)>& predicate = {}) {
    const ItemList* kindItems = Ins()->KindItems(LocalData::ClassNameOf(typeid(T)));
    if (!kindItems) return std::nullopt;
    std::vector<std::shared_ptr<T>> found;
    for (const auto& item : *kindItems) {
      auto typed = std::dynamic_pointer_cast<T>(item);
      if (!predicate || (typed && predicate(*typed))) found.push_back(typed);
    }
    return found;
  }
  // Forgets every item of the kind named as T's class, silently.
  template <typename T = Item>
  static void RemoveAll() {
    Ins()->RemoveKind(LocalData::ClassNameOf(typeid(T)));
  }

  static std::shared_ptr<ChestKey> FindChestKey(int chestId);
  // Made with no keys when missing; no event, no dirty mark.
  static std::shared_ptr<ChestKey> FindOrCreateChestKey(int chestId);
  std::vector<std::shared_ptr<ChestKey>> ChestKeys() const;

  // Unlocks the still-locked items that the condition guards and returns them; empty for no condition.
  ItemList UnlockItems(const UnlockConditionDetail* condition);

  std::shared_ptr<Item> CreateDistinct(const std::shared_ptr<ItemDetail>& detail, int customId);
  std::shared_ptr<Item> Create_Internal(const std::shared_ptr<ItemDetail>& detail);

  void OnLoad() override;
  void OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;
  void OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;
  void OnItemCreated(Item& item);
  void OnItemUpdated(Item& item);
  void OnChestKeyUpdated(ChestKey& key);

  std::shared_ptr<Item> FindItem(int itemId) const;
  std::shared_ptr<Item> FindOrCreatePlain(const std::shared_ptr<ItemDetail>& detail);
  std::shared_ptr<Item> FindOrCreateDistinct(const std::shared_ptr<ItemDetail>& detail, Stats stats, Enums enums);
  std::shared_ptr<Item> Search(int detailId, Stats stats, Enums enums) const;

  // Whether the player holds the item of that id unlocked: what random tables may draw.
  static bool HoldsUnlocked(int itemId);

  engine::OrderedMap<int, std::shared_ptr<Item>> items;
  engine::OrderedMap<int, std::shared_ptr<ChestKey>> chestKeys;

  // Not saved.
  KindMap lockedItems;
  KindMap definitionItemMap;
  engine::OrderedMap<int, ItemList> distinctItems;
  ItemAmountEvent onItemAdded;
  ItemAmountEvent onItemRemoved;
  ItemEvent onItemCreated;
  ItemEvent onItemUpdated;
  engine::Event<const ItemList&> onItemsUnlocked;
  engine::Event<ChestKey&, int, UnitApplyType> onChestKeyAdded;
  engine::Event<ChestKey&, int, UnitApplyType> onChestKeyRemoved;
  engine::Event<ChestKey&> onChestKeyUpdated;

 private:
  static std::shared_ptr<ItemDetail> RequireDetail(int itemDetailId);
  static const std::shared_ptr<ItemDetail>& RequireDetail(const std::shared_ptr<ItemDetail>& detail);
  static std::shared_ptr<Item> NewItemOfKind(const ItemDetail& detail);

  void InitItems();
  void AddToKind(const std::shared_ptr<Item>& item);
  const ItemList* KindItems(const std::string& kindName) const;
  void RemoveKind(const std::string& kindName);
  remotedata::RemoteItem ToRemote(Item& item) const;
  void FillDocument(remotedata::FirestoreUserData& document);

  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace orvix

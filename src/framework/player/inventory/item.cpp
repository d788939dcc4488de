/*
 * Keeps an inventory item's amount, lock, stats and enums, and passes changes on to UserInventory.
 * Names, attributes and references come from the ItemDetail, and when that is missing the getters
 * give an empty string or null. Init and the bulk setters write silently, while AddAmount, Unlock,
 * SetStat and SetEnum also notify the inventory and mark it dirty.
 */
#include "framework/player/inventory/item.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "framework/data/items/item_asset.h"
#include "framework/data/save/local_data.h"
#include "framework/player/inventory/user_inventory.h"

namespace orvix {

void Item::Reflect(engine::TypeInfo<Item>& type) {
  type.Base<DataObject<ItemDetail>>()
      .Field("amount", &Item::amount)
      .Field("safeAmount", &Item::safeAmount)
      .Field("locked", &Item::locked)
      .Field("stats", &Item::stats)
      .Field("enums", &Item::enums);
}

std::string Item::ToString() {
  std::shared_ptr<ItemDetail> detail = Detail();
  return detail ? detail->name : std::string();
}

std::shared_ptr<ItemDetail> Item::GetDetail() {
  ItemAsset* asset = ItemAsset::Ins();
  return asset ? asset->Find(detailId) : nullptr;
}

std::int64_t Item::Amount() const {
  // The plain field answers only until safeAmount exists. SetAmount writes safeAmount alone, so
  // the current count must be read here and not from the field.
  if (!safeAmount) return amount;
  return safeAmount->Value();
}

void Item::SetAmount(std::int64_t value) {
  if (safeAmount) {
    safeAmount->SetValue(value);
  } else {
    safeAmount.emplace(value);
  }
}

std::shared_ptr<ItemDefinition> Item::Definition() {
  std::shared_ptr<ItemDetail> detail = Detail();
  return detail ? detail->Definition() : nullptr;
}

std::shared_ptr<AttributeDetail> Item::Attr(int attrId) {
  std::shared_ptr<ItemDetail> detail = Detail();
  return detail ? detail->Attr(attrId) : nullptr;
}

std::shared_ptr<ReferenceDetail> Item::Reference(int attrId) {
  std::shared_ptr<ItemDetail> detail = Detail();
  return detail ? detail->Reference(attrId) : nullptr;
}

void Item::Init(const ItemDetail& detail) {
  DataObject::Init(detail.id, detail.id);
  amount = detail.initAmount;
  SetAmount(detail.initAmount);
  std::shared_ptr<ItemDefinition> kind = detail.Definition();
  locked = kind && kind->unlockedByProgress;
  // The amount and the lock are settled before this return, so an item without a definition starts
  // unlocked and with no stats added.
  if (!kind) return;
  for (const auto& entry : detail.stats) {
    if (!entry) continue;
    std::shared_ptr<StatDefinition> stat = kind->FindStat(entry->name);
    // Stats that are not savable are not copied, so GetStat gives -1 for them unless they are set
    // later.
    if (stat && stat->savable) stats[entry->id] = entry->value;
  }
}

void Item::InitDistinct(const ItemDetail& detail, int customId) {
  Init(detail);
  // A customId of 0 means that none was given, so 0 cannot be asked for as an id.
  id = customId != 0 ? customId : engine::random::Range(0, std::numeric_limits<int>::max());
}

void Item::InitSafeAmountIfNULL() {
  // An existing safeAmount is left alone, so calling this again does not bring the old plain
  // amount back.
  if (!safeAmount) safeAmount.emplace(amount);
}

void Item::SetStats(std::span<const DistinctStat> values) {
  for (const DistinctStat& value : values) stats[value.id] = StatValue(value.value);
}

void Item::SetEnums(std::span<const DistinctEnum> values) {
  for (const DistinctEnum& value : values) enums[value.id] = value.value;
}

void Item::AddAmount(int value, UnitApplyType applyType) {
  // A listener may take the item out of the inventory; it stays alive until its events have all been raised.
  std::shared_ptr<Item> keep = weak_from_this().lock();
  std::shared_ptr<ItemDetail> detail = Detail();
  // A missing detail or a capacity of 0 or less means no cap. With a capacity of 100 and 95 held,
  // adding 10 stores 100 and reports a change of 5.
  std::int64_t cap = detail && detail->capacity > 0 ? detail->capacity : std::numeric_limits<std::int64_t>::max();
  std::int64_t old = Amount();
  // Saturating, so that a stock near the limit cannot overflow on the way to the clamp.
  std::int64_t sum = 0;
  if (__builtin_add_overflow(old, static_cast<std::int64_t>(value), &sum)) {
    sum = value > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
  }
  std::int64_t next = std::clamp<std::int64_t>(sum, 0, cap);
  SetAmount(next);
  NotifyInventory();
  // Amounts are 64-bit but listeners take an int, so a larger difference is reported as the
  // nearest int limit.
  auto change = static_cast<int>(
      std::clamp<std::int64_t>(next - old, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  std::shared_ptr<UserInventory> inventory = UserInventory::Ins();
  if (!inventory) return;
  if (change > 0) inventory->onItemAdded.Raise(*this, change, applyType);
  if (change < 0) inventory->onItemRemoved.Raise(*this, change, applyType);
  // Raised even when the clamp left the amount unchanged, unlike the added and removed events.
  inventory->onItemUpdated.Raise(*this);
  inventory->dirty = true;
}

void Item::Unlock() {
  locked = false;
  DirtyAndNotifyUpdate();
}

StatValue Item::GetStat(int statId) const {
  const StatValue* value = stats.Find(statId);
  // -1 stands for a stat the item does not hold.
  return value ? *value : StatValue(-1);
}

StatValue Item::SetStat(int statId, StatValue value) {
  stats[statId] = value;
  DirtyAndNotifyUpdate();
  return value;
}

std::uint8_t Item::GetEnum(int enumId) const {
  const std::uint8_t* value = enums.Find(enumId);
  // An enum never set reads the same as one set to 0.
  return value ? *value : 0;
}

void Item::SetEnum(int enumId, std::uint8_t value) {
  enums[enumId] = value;
  DirtyAndNotifyUpdate();
}

void Item::DirtyAndNotifyUpdate() {
  std::shared_ptr<UserInventory> inventory = UserInventory::Ins();
  if (!inventory) return;
  inventory->dirty = true;
  NotifyInventory();
  inventory->onItemUpdated.Raise(*this);
}

std::string Item::TypeScope() const { return LocalData::SavedTypeNameOf(typeid(*this)); }

void Item::NotifyInventory() {
  std::shared_ptr<UserInventory> inventory = UserInventory::Ins();
  // Two scopes are told at once, the saved type name and the detailId, so distinct items made from
  // one detail share the second.
  if (inventory) inventory->Notify({TypeScope(), std::to_string(detailId)});
}

}  // namespace orvix

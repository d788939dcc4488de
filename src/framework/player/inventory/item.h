#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/reflection.h"
#include "framework/data/items/distinct_values.h"
#include "framework/data/items/item_definition.h"
#include "framework/data/items/item_detail.h"
#include "framework/data/save/data_object.h"
#include "framework/data/values/stat_value.h"
#include "framework/foundation/protected/safe_long.h"
#include "framework/player/currency/unit_apply_type.h"

namespace orvix {

// The player's stock of one item record: a protected amount, a lock held until progress opens it, and the item's
// own stat and enumeration values. The plain item of a record carries the record's id; a variant told apart by its
// values carries an id of its own. Every change is reported through the inventory that owns it.
class Item : public DataObject<ItemDetail>, public std::enable_shared_from_this<Item> {
 public:
  static void Reflect(engine::TypeInfo<Item>& type);

  Item() = default;

  using DataObject::Init;
  std::string ToString() override;
  std::shared_ptr<ItemDetail> GetDetail() override;

  // Deciphered on every read. Writing replaces it silently: no notification, event or dirty mark.
  std::int64_t Amount() const;
  void SetAmount(std::int64_t value);
  bool Locked() const { return locked; }
  // The record's item kind, or null.
  std::shared_ptr<ItemDefinition> Definition();
  std::shared_ptr<AttributeDetail> Attr(int attrId);
  std::shared_ptr<ReferenceDetail> Reference(int attrId);

  // A plain item of the record: its id, starting amount, lock and savable stat values.
  void Init(const ItemDetail& detail);
  // The same under customId, or under a fresh random id when customId is 0.
  void InitDistinct(const ItemDetail& detail, int customId);
  // Files written before the amount was protected hold only the plain copy.
  void InitSafeAmountIfNULL();
  void SetStats(std::span<const DistinctStat> values);
  void SetEnums(std::span<const DistinctEnum> values);

  // Clamps to [0, capacity] (no upper bound for a capacity of 0 or less) and reports the actual change.
  void AddAmount(int value, UnitApplyType applyType);
  void Unlock();
  // The int -1 when the item has no such stat.
  StatValue GetStat(int statId) const;
  StatValue SetStat(int statId, StatValue value);
  // 0 when the item has no such enumeration.
  std::uint8_t GetEnum(int enumId) const;
  void SetEnum(int enumId, std::uint8_t value);
  void DirtyAndNotifyUpdate();

  // The two scopes an item change is told under: the class name with namespace, and the record id.
  std::string TypeScope() const;

  std::int64_t amount = 0;
  std::optional<SafeLong> safeAmount;
  bool locked = false;
  engine::OrderedMap<int, StatValue> stats;
  engine::OrderedMap<int, std::uint8_t> enums;

 private:
  void NotifyInventory();
};

}  // namespace orvix

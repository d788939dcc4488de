#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "engine/core/object.h"
#include "framework/data/items/distinct_values.h"
#include "framework/data/rewards/reward_kinds.h"
#include "framework/data/schema/cloneable.h"
#include "framework/data/schema/property_definitions.h"
#include "framework/foundation/values/range.h"

namespace engine {
class SceneObject;
}

namespace orvix {

// One reward of a bundle: what is given (by kind) and how many. Looked-up pictures and names are kept in the
// underscored caches, which copies do not carry.
class BaseReward : public Cloneable {
 public:
  static void Reflect(engine::TypeInfo<BaseReward>& type);

  // "2~5" for a shown range, else the short number text of the lower bound.
  std::string AmountString() const;

  std::int32_t contentId = -1;
  // Wins over the looked-up picture.
  engine::SpriteName icon;
  Range amount = Range::By(1, 1);
  bool useRange = false;
};

class CurrencyReward : public BaseReward {
 public:
  static void Reflect(engine::TypeInfo<CurrencyReward>& type);

  // The currency's big icon.
  engine::SpriteName Icon() const;
  // The currency's name; "" when it is unknown.
  std::string DisplayName() const;

 private:
  mutable engine::SpriteName _icon;
  mutable std::string _displayName;
};

class ItemReward : public BaseReward {
 public:
  static void Reflect(engine::TypeInfo<ItemReward>& type);

  // The item record's icon, or the random table's.
  engine::SpriteName Icon() const;
  // The item record's widget; none for a random table.
  engine::SceneObject* Template() const;
  // The item record's name, or the random table's display name; "" when not found.
  std::string DisplayName() const;
  // Whether this grant gives the item at all: a draw in [0, 1] below `probability`. A certain item is always
  // given, also on a draw of exactly 1.
  bool RandomAbilityAdd() const;

  ItemRewardType type = ItemRewardType::Specific;
  // The kind the designer picked the item under; the game does not read it.
  std::int32_t definitionId = -1;
  // What singles out the granted item instance.
  std::vector<DistinctStat> stats;
  float probability = 1;

 private:
  mutable engine::SpriteName _icon;
  mutable engine::Handle<engine::SceneObject> _template;
  mutable std::string _displayName;
};

class ChestReward : public BaseReward {
 public:
  static void Reflect(engine::TypeInfo<ChestReward>& type);

  // The key icon for keys, else the chest's icon.
  engine::SpriteName Icon() const;
  // The chest's display name; "" when it is unknown.
  std::string DisplayName() const;

  // Grants keys of the chest instead of opening it.
  bool useKey = false;

 private:
  mutable engine::SpriteName _icon;
  mutable std::string _displayName;
};

// Sets or raises a user stat by `value`; `amount` is not used.
class StatReward : public BaseReward {
 public:
  static void Reflect(engine::TypeInfo<StatReward>& type);

  // The stat definition's display icon.
  engine::SpriteName Icon() const;

  std::string displayName;
  std::int32_t value = 0;
  ApplyType applyType = ApplyType::Override;

 private:
  mutable engine::SpriteName _icon;
};

}  // namespace orvix

// An item reward's "type" member is how its content id reads, not a subclass name.
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::ItemReward>> : orvix::PlainSharedRecordCodec<orvix::ItemReward> {};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "engine/core/object.h"
#include "framework/data/rewards/reward_kinds.h"

namespace engine {
class SceneObject;
}

namespace orvix {

class ChestDetail;
class Currency;
class CurrencyDefinition;
class Item;
class ItemDetail;

// One thing a grant actually gave, after amounts were drawn and multiplied and random items picked.
class ConsumedReward {
 public:
  virtual ~ConsumedReward() = default;

  virtual std::string ToString() const = 0;

  RewardType Type() const { return type_; }
  void SetType(RewardType type) { type_ = type; }
  const engine::SpriteName& Icon() const { return icon_; }
  void SetIcon(engine::SpriteName icon) { icon_ = std::move(icon); }
  // A widget a result list shows in place of the icon; none for most entries.
  engine::SceneObject* Template() const { return template_.Get(); }
  void SetTemplate(engine::SceneObject* object) { template_ = object; }
  int Amount() const { return amount_; }
  void SetAmount(int amount) { amount_ = amount; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // A mark for callers; the grant leaves it false.
  bool New() const { return new_; }
  void SetNew(bool value) { new_ = value; }

 protected:
  ConsumedReward(std::string name, int amount) : amount_(amount), name_(std::move(name)) {}
  ConsumedReward(std::string name, engine::SpriteName icon, int amount)
      : icon_(std::move(icon)), amount_(amount), name_(std::move(name)) {}
  ConsumedReward(std::string name, engine::SceneObject* object, int amount)
      : template_(object), amount_(amount), name_(std::move(name)) {}

 private:
  RewardType type_ = RewardType::None;
  engine::SpriteName icon_;
  engine::Handle<engine::SceneObject> template_;
  int amount_ = 0;
  std::string name_;
  bool new_ = false;
};

// A currency's gain. The player currency is bound to `definition`, whose name and icon it shows.
class CurrencyConsumedReward : public ConsumedReward {
 public:
  CurrencyConsumedReward(std::shared_ptr<Currency> currency, const CurrencyDefinition& definition, int fund);
  // An empty icon falls back to the currency's.
  CurrencyConsumedReward(engine::SpriteName icon, std::shared_ptr<Currency> currency,
                         const CurrencyDefinition& definition, int fund);

  // "Currency: Coin\t50"
  std::string ToString() const override;
  const std::shared_ptr<Currency>& GetCurrency() const { return currency_; }

 private:
  std::shared_ptr<Currency> currency_;
};

// An item's gain, shown with its record's name, icon and widget.
class ItemConsumedReward : public ConsumedReward {
 public:
  ItemConsumedReward(std::shared_ptr<Item> item, std::shared_ptr<ItemDetail> detail, int amount);

  // "Item: Panda - 2"
  std::string ToString() const override;
  const std::shared_ptr<Item>& GetItem() const { return item_; }
  const std::shared_ptr<ItemDetail>& Detail() const { return detail_; }

 private:
  std::shared_ptr<Item> item_;
  std::shared_ptr<ItemDetail> detail_;
};

// Keys of a chest.
class ChestKeyConsumedReward : public ConsumedReward {
 public:
  ChestKeyConsumedReward(engine::SpriteName icon, std::shared_ptr<ChestDetail> chest, int amount);

  // "Chest Key: gold\t3", with the chest's name rather than its display name.
  std::string ToString() const override;
  const std::shared_ptr<ChestDetail>& Chest() const { return chest_; }

 private:
  std::shared_ptr<ChestDetail> chest_;
};

// A user stat's change, reported with the stat's new value; its amount is 0.
class StatConsumedReward : public ConsumedReward {
 public:
  StatConsumedReward(int statId, int value) : ConsumedReward("", 0), statId_(statId), value_(value) {
    SetType(RewardType::Stat);
  }

  // "User Stat: Level - 7"
  std::string ToString() const override;
  int StatId() const { return statId_; }
  void SetStatId(int statId) { statId_ = statId; }
  int Value() const { return value_; }
  void SetValue(int value) { value_ = value; }

 private:
  int statId_;
  int value_;
};

// What one grant gave, in the order of application. The grant clears and reuses one of these; a caller keeping
// a result past the next grant copies the entries first.
class ConsumedRewards {
 public:
  bool Contains(RewardType type) const;
  // A new list of the entries of that kind, in order.
  std::vector<std::shared_ptr<ConsumedReward>> FindAll(RewardType type) const;
  void Clear() { list.clear(); }
  // One entry a line, each ended by a line feed; the log writes it line by line.
  std::string ToString() const;

  std::vector<std::shared_ptr<ConsumedReward>> list;
};

}  // namespace orvix

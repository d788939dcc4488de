/*
 * Builds the entries that report what a grant gave, and turns them into text. Each constructor
 * resolves the name and picture from the matching record and sets the entry's kind, which the
 * list's filters compare.
 */
#include "framework/data/rewards/consumed_rewards.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "framework/data/definitions/currency_definition.h"
#include "framework/data/definitions/user_property_asset.h"
#include "framework/data/features/chest_detail.h"
#include "framework/data/items/item_detail.h"

namespace orvix {

CurrencyConsumedReward::CurrencyConsumedReward(std::shared_ptr<Currency> currency, const CurrencyDefinition& definition,
                                               int fund)
    : CurrencyConsumedReward(engine::SpriteName{}, std::move(currency), definition, fund) {}

// An icon with an empty name counts as no icon. Only the chosen branch runs, so the argument is
// moved from only when it is kept.
CurrencyConsumedReward::CurrencyConsumedReward(engine::SpriteName icon, std::shared_ptr<Currency> currency,
                                               const CurrencyDefinition& definition, int fund)
    : ConsumedReward(definition.name, icon.name.empty() ? definition.icon : std::move(icon), fund),
      currency_(std::move(currency)) {
  // The base starts at RewardType::None; without this, Contains and FindAll would miss the entry.
  SetType(RewardType::Currency);
}

std::string CurrencyConsumedReward::ToString() const { return "Currency: " + Name() + "\t" + std::to_string(Amount()); }

// The base is initialised before the members, so it can still read detail; the body must use
// detail_, since detail has been moved from by then. A null detail gives an empty name and no
// widget.
ItemConsumedReward::ItemConsumedReward(std::shared_ptr<Item> item, std::shared_ptr<ItemDetail> detail, int amount)
    : ConsumedReward(detail ? detail->name : std::string(), detail ? detail->UITemplate() : nullptr, amount),
      item_(std::move(item)),
      detail_(std::move(detail)) {
  SetType(RewardType::Item);
  if (detail_) SetIcon(detail_->icon);
}

std::string ItemConsumedReward::ToString() const {
  return "Item: " + (detail_ ? detail_->name : std::string()) + " - " + std::to_string(Amount());
}

ChestKeyConsumedReward::ChestKeyConsumedReward(engine::SpriteName icon, std::shared_ptr<ChestDetail> chest, int amount)
    : ConsumedReward(chest ? chest->displayName : std::string(), std::move(icon), amount), chest_(std::move(chest)) {
  SetType(RewardType::Chest);
}

std::string ChestKeyConsumedReward::ToString() const {
  return "Chest Key: " + (chest_ ? chest_->name : std::string()) + "\t" + std::to_string(Amount());
}

// The name is looked up on each call, and a missing asset or stat leaves it blank. The text shows
// value_ because Amount() is 0 here.
std::string StatConsumedReward::ToString() const {
  UserPropertyAsset* asset = UserPropertyAsset::Ins();
  std::shared_ptr<StatDefinition> stat = asset ? asset->FindStat(statId_) : nullptr;
  return "User Stat: " + (stat ? stat->name : std::string()) + " - " + std::to_string(value_);
}

bool ConsumedRewards::Contains(RewardType type) const {
  return std::ranges::any_of(list, [type](const auto& entry) { return entry && entry->Type() == type; });
}

// The result shares its entries with list, so changing one through it changes the grant's entry
// too.
std::vector<std::shared_ptr<ConsumedReward>> ConsumedRewards::FindAll(RewardType type) const {
  std::vector<std::shared_ptr<ConsumedReward>> found;
  for (const auto& entry : list) {
    if (entry && entry->Type() == type) found.push_back(entry);
  }
  return found;
}

// Null entries add no line. Two panda items and 50 coins give "Item: Panda - 2\nCurrency:
// Coin\t50\n".
std::string ConsumedRewards::ToString() const {
  std::string text;
  for (const auto& entry : list) {
    if (entry) text += entry->ToString() + "\n";
  }
  return text;
}

}  // namespace orvix

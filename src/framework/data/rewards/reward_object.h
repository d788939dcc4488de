#pragma once

#include <memory>
#include <string>

#include "framework/data/rewards/reward_records.h"

namespace orvix {

// One entry of a bundle's flat list: it refers to the reward of its kind itself, not to a copy.
class RewardObject {
 public:
  RewardObject() = default;
  explicit RewardObject(std::shared_ptr<ChestReward> reward) : type(RewardType::Chest), chest(std::move(reward)) {}
  explicit RewardObject(std::shared_ptr<CurrencyReward> reward)
      : type(RewardType::Currency), currency(std::move(reward)) {}
  explicit RewardObject(std::shared_ptr<ItemReward> reward) : type(RewardType::Item), item(std::move(reward)) {}
  explicit RewardObject(std::shared_ptr<StatReward> reward) : type(RewardType::Stat), stat(std::move(reward)) {}

  // Null for an empty entry.
  std::shared_ptr<BaseReward> OriginReward() const;
  engine::SpriteName Icon() const;
  // Only items have a widget of their own.
  engine::SceneObject* Template() const;
  std::string AmountString() const;
  // Drawn again on every read: a caller that shows and grants an amount reads it once.
  int Amount() const;
  std::string DisplayName() const;

  RewardType type = RewardType::None;
  std::shared_ptr<ChestReward> chest;
  std::shared_ptr<CurrencyReward> currency;
  std::shared_ptr<ItemReward> item;
  std::shared_ptr<StatReward> stat;
};

}  // namespace orvix

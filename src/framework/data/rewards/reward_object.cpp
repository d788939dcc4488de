/*
 * Presents one bundle entry as a single reward whatever its kind: `type` selects which of the four
 * pointers is read, and the others are ignored. An entry of kind None, or one whose selected
 * pointer is null, gives empty text, an empty sprite, null or 0.
 */
#include "framework/data/rewards/reward_object.h"

namespace orvix {

std::shared_ptr<BaseReward> RewardObject::OriginReward() const {
  switch (type) {
    case RewardType::Currency: return currency;
    case RewardType::Item: return item;
    case RewardType::Chest: return chest;
    case RewardType::Stat: return stat;
    case RewardType::None: break;
  }
  return nullptr;
}

engine::SpriteName RewardObject::Icon() const {
  // BaseReward declares no Icon, so the call has to go through the typed pointer of the entry's
  // kind.
  switch (type) {
    case RewardType::Currency: return currency ? currency->Icon() : engine::SpriteName{};
    case RewardType::Item: return item ? item->Icon() : engine::SpriteName{};
    case RewardType::Chest: return chest ? chest->Icon() : engine::SpriteName{};
    case RewardType::Stat: return stat ? stat->Icon() : engine::SpriteName{};
    case RewardType::None: break;
  }
  return {};
}

engine::SceneObject* RewardObject::Template() const {
  return type == RewardType::Item && item ? item->Template() : nullptr;
}

std::string RewardObject::AmountString() const {
  if (type == RewardType::Stat) return stat ? std::to_string(stat->value) : std::string();
  std::shared_ptr<BaseReward> reward = OriginReward();
  return reward ? reward->AmountString() : std::string();
}

int RewardObject::Amount() const {
  // A stat's number is its `value`, so it must branch off before the shared path: with value 5 and
  // the default amount of 1 to 1, that path would give 1.
  if (type == RewardType::Stat) return stat ? stat->value : 0;
  std::shared_ptr<BaseReward> reward = OriginReward();
  return reward ? reward->amount.RandomInt() : 0;
}

std::string RewardObject::DisplayName() const {
  switch (type) {
    case RewardType::Currency: return currency ? currency->DisplayName() : std::string();
    case RewardType::Item: return item ? item->DisplayName() : std::string();
    case RewardType::Chest: return chest ? chest->DisplayName() : std::string();
    case RewardType::Stat: return stat ? stat->displayName : std::string();
    case RewardType::None: break;
  }
  return {};
}

}  // namespace orvix

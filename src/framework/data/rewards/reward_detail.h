#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/base_data.h"
#include "framework/data/rewards/reward_object.h"

namespace orvix {

// A designer reward bundle: the chests, currencies, items and stats that one grant gives, granted and shown in
// that order of kinds.
class RewardDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<RewardDetail>& type);

  RewardDetail() = default;
  explicit RewardDetail(std::string name) : BaseData(std::move(name)) {}
  // Sorts each reward into the list of its kind, keeping their order; nulls are skipped.
  explicit RewardDetail(const std::vector<std::shared_ptr<BaseReward>>& rewards);
  // The list itself becomes the flat list; the typed lists stay empty.
  explicit RewardDetail(std::shared_ptr<std::vector<RewardObject>> rewards) : _rewards(std::move(rewards)) {}

  // The flat list, built on first read and never rebuilt: a caller adding a reward later adds it to both lists.
  std::vector<RewardObject>& Rewards() const;

  std::vector<std::shared_ptr<ChestReward>> chests;
  std::vector<std::shared_ptr<CurrencyReward>> currencies;
  std::vector<std::shared_ptr<ItemReward>> items;
  std::vector<std::shared_ptr<StatReward>> stats;

 private:
  mutable std::shared_ptr<std::vector<RewardObject>> _rewards;
};

// A bundle field's default: a new empty bundle named "".
inline std::shared_ptr<RewardDetail> NewRewardDetail() { return std::make_shared<RewardDetail>(std::string()); }

}  // namespace orvix

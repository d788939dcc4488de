/*
 * Keeps a reward bundle in two forms: typed lists, which are the ones reflected, and a flat list
 * derived from them on demand.
 */
#include "framework/data/rewards/reward_detail.h"

namespace orvix {
namespace {

template <typename T>
void AppendAll(std::vector<RewardObject>& list, const std::vector<std::shared_ptr<T>>& rewards) {
  for (const auto& reward : rewards) list.emplace_back(reward);
}

}  // namespace

void RewardDetail::Reflect(engine::TypeInfo<RewardDetail>& type) {
  type.Base<BaseData>()
      .Field("chests", &RewardDetail::chests)
      .Field("currencies", &RewardDetail::currencies)
      .Field("items", &RewardDetail::items)
      .Field("stats", &RewardDetail::stats);
}

// A reward that is none of the four kinds is dropped, just as a null is, since every cast then
// gives null.
RewardDetail::RewardDetail(const std::vector<std::shared_ptr<BaseReward>>& rewards) {
  for (const auto& reward : rewards) {
    if (auto chest = std::dynamic_pointer_cast<ChestReward>(reward)) {
      chests.push_back(chest);
    } else if (auto currency = std::dynamic_pointer_cast<CurrencyReward>(reward)) {
      currencies.push_back(currency);
    } else if (auto item = std::dynamic_pointer_cast<ItemReward>(reward)) {
      items.push_back(item);
    } else if (auto stat = std::dynamic_pointer_cast<StatReward>(reward)) {
      stats.push_back(stat);
    }
  }
}

std::vector<RewardObject>& RewardDetail::Rewards() const {
  // Tests whether the list exists, not whether it has entries, so an empty bundle is also built
  // once. One chest and two items give three entries, chest first.
  if (!_rewards) {
    _rewards = std::make_shared<std::vector<RewardObject>>();
    AppendAll(*_rewards, chests);
    AppendAll(*_rewards, currencies);
    AppendAll(*_rewards, items);
    AppendAll(*_rewards, stats);
  }
  return *_rewards;
}

}  // namespace orvix

#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/data/rewards/reward_detail.h"
#include "framework/data/rewards/reward_object.h"
#include "game/screens/results/chest_reward_type.h"

namespace game {

// What a chest holds, in the order it shows: each reward with the amount drawn for it.
using ChestRewards = std::vector<std::pair<orvix::RewardObject, int>>;

// The coins a chest of each kind gives from the remote configuration.
struct ChestCoins {
  int starChestCoin = 0;
  int levelChestCoin = 0;
  int coinEarn = 0;
};

// Given contents: every reward as it will land, each draw made once (amounts, an item's chance and random table, a
// chest's content in slots of its own). Otherwise the kind's rule: chest coins and one booster for the star, level
// and daily star chests, the caller's coins for the others.
ChestRewards DrawChestRewards(ChestRewardType type, const std::shared_ptr<orvix::RewardDetail>& given,
                              const ChestCoins& coins);

// Books a drawn reward by its kind, with the amount shown and no draw of its own: coins, decor and the four boosters
// wait in the pending stats for their fly-in; other currencies go into their currency, stats into their stat, items
// and chest keys into the inventory, which is saved at once.
class RewardHandler {
 public:
  static void Book(const orvix::RewardObject& reward, int amount);
  // The pending stat of that currency, or 0 when it has none.
  static int PendingStatOf(int currencyId);
};

}  // namespace game

#include "game/screens/results/chest_contents.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/rewards/reward_consumer.h"
#include "game/level/config/game_config.h"
#include "game/state/currency_facade.h"
#include "game/state/reward_helper.h"
#include "game/state/user_property.h"

namespace game {
namespace {

bool HasChestCoins(ChestRewardType type) {
  return type == ChestRewardType::STAR || type == ChestRewardType::LEVEL || type == ChestRewardType::STARDAIlY;
}

int ChestCoinAmount(ChestRewardType type, const ChestCoins& coins) {
  return type == ChestRewardType::LEVEL ? coins.levelChestCoin : coins.starChestCoin;
}

void AddCoins(ChestRewards& rewards, int amount) {
  std::shared_ptr<orvix::Currency> coin = Coin::GetCurrency();
  if (!coin || amount <= 0) return;
  rewards.emplace_back(RewardHelper::CreateRewardObject(coin->Id()), amount);
}

std::shared_ptr<ChestConfig> BoosterChest() {
  const GameConfig* config = GameConfig::Ins();
  if (config) {
    for (const std::shared_ptr<ChestConfig>& chest : config->chestConfigs) {
      if (chest && chest->randomChestType == RandomChestType::Booster) return chest;
    }
  }
  engine::LogError("Chest: the tuning holds no booster chest record");
  return nullptr;
}

void AddBooster(ChestRewards& rewards) {
  std::shared_ptr<ChestConfig> chest = BoosterChest();
  if (!chest || !chest->rewardDetail) return;
  const std::vector<orvix::RewardObject>& choices = chest->rewardDetail->Rewards();
  if (choices.empty()) {
    engine::LogError("Chest: the booster chest record holds no reward");
    return;
  }
  const int amount = chest->isRandom ? engine::random::Range(static_cast<int>(chest->amount.min),
                                                             static_cast<int>(chest->amount.max) + 1)
                                     : 1;
  const orvix::RewardObject& reward =
      choices[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(choices.size())))];
  if (amount > 0) rewards.emplace_back(reward, amount);
}

}  // namespace

ChestRewards DrawChestRewards(ChestRewardType type, const std::shared_ptr<orvix::RewardDetail>& given,
                              const ChestCoins& coins) {
  ChestRewards rewards;
  if (given) {
    for (const orvix::RewardObject& reward : given->Rewards()) rewards.emplace_back(reward, reward.Amount());
    return rewards;
  }
  if (HasChestCoins(type)) {
    AddCoins(rewards, ChestCoinAmount(type, coins));
    AddBooster(rewards);
  } else {
    AddCoins(rewards, coins.coinEarn);
  }
  return rewards;
}

int RewardHandler::PendingStatOf(int currencyId) {
  const std::pair<std::shared_ptr<orvix::Currency>, int> pending[] = {
      {Coin::GetCurrency(), UserProperty::kUserCoin},       {Freeze::GetCurrency(), UserProperty::kUserFreezy},
      {Hint::GetCurrency(), UserProperty::kUserHint},       {ThrowOut::GetCurrency(), UserProperty::kUserThrowOut},
      {Shuffle::GetCurrency(), UserProperty::kUserShuffle}, {Decor::GetCurrency(), UserProperty::kUserDecor}};
  for (const auto& [currency, stat] : pending) {
    if (currency && currency->Id() == currencyId) return stat;
  }
  return 0;
}

void RewardHandler::Book(const orvix::RewardObject& reward, int amount) {
  switch (reward.type) {
    case orvix::RewardType::Currency: {
      const int id = reward.currency->contentId;
      if (const int stat = PendingStatOf(id)) {
        orvix::UserData::AddStat(stat, orvix::StatValue(amount));
        return;
      }
      if (std::shared_ptr<orvix::Currency> currency = orvix::UserCurrency::Get(id)) {
        currency->AddValue(amount, true, orvix::UnitApplyType::Bundle);
        return;
      }
      engine::LogError("Chest: no currency with id {}", id);
      return;
    }
    case orvix::RewardType::Stat:
      if (!orvix::UserData::AddStat(reward.stat->contentId, orvix::StatValue(amount))) {
        engine::LogError("Chest: no stat with id {}", reward.stat->contentId);
      }
      return;
    case orvix::RewardType::Item: orvix::RewardConsumer::Apply(*reward.item, 1); return;
    case orvix::RewardType::Chest: orvix::RewardConsumer::Apply(*reward.chest, 1); return;
    case orvix::RewardType::None: return;
  }
}

}  // namespace game

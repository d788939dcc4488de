/*
 * Turns a chest's kind or its given contents into a flat list of rewards with final amounts, and
 * later books such rewards one at a time. Drawing and booking are kept apart: chance is spent
 * while the list is built, so a caller can show the list first and book the same entries
 * afterwards. Items therefore leave the draw as specific ones and chests as opened content or
 * keys, which are the forms that booking accepts. Contents that can't be found are logged and
 * leave no entry.
 */
#include "game/screens/results/chest_contents.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/data/features/chest_asset.h"
#include "framework/data/items/item_asset.h"
#include "framework/data/items/random_detail.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/inventory/user_inventory.h"
#include "framework/player/profile/user_data.h"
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

// A missing coin currency or an amount of 0 or less adds no entry, so the chest shows no empty
// coin slot.
void AddCoins(ChestRewards& rewards, int amount) {
  std::shared_ptr<orvix::Currency> coin = Coin::GetCurrency();
  if (!coin || amount <= 0) return;
  rewards.emplace_back(RewardHelper::CreateRewardObject(coin->Id()), amount);
}

// Clone yields the base reward type, so the copy is cast back; the result is null when the clone
// is not a T. Working on a copy keeps the shared reward data unchanged by a draw.
template <typename T>
std::shared_ptr<T> CopyOf(const T& reward) {
  return std::dynamic_pointer_cast<T>(reward.Clone());
}

// The item as it lands: its chance is taken and a random table drawn here, so that the slot shows the very item
// the player gets. Null when it gives nothing this time.
std::shared_ptr<orvix::ItemReward> FixItem(const orvix::ItemReward& reward) {
  if (!reward.RandomAbilityAdd()) return nullptr;
  std::shared_ptr<orvix::ItemReward> fixed = CopyOf(reward);
  if (!fixed || reward.type != orvix::ItemRewardType::Random) return fixed;
  orvix::ItemAsset* asset = orvix::ItemAsset::Ins();
  std::shared_ptr<orvix::RandomDetail> table = asset ? asset->FindRandomDetail(reward.contentId) : nullptr;
  if (!table) {
    engine::LogError("Chest: no random item table with id {}", reward.contentId);
    return nullptr;
  }
  // The table is drawn once and its entry written into the copy, so showing and booking later both
  // read the same item.
  std::shared_ptr<orvix::RandomContentDetail> entry = table->DoRandom();
  if (!entry) {
    engine::LogWarning("Chest: the random item table {} drew no item", reward.contentId);
    return nullptr;
  }
  // The type must change together with the id: BookItem looks up Specific items only and would log
  // a Random one as unknown.
  fixed->type = orvix::ItemRewardType::Specific;
  fixed->contentId = entry->contentId;
  fixed->stats = entry->stats;
  return fixed;
}

// Every draw a grant would make is made once, here: amounts, an item's chance and table, and the content of a
// chest that opens (its rewards take their own slots). A chest of keys keeps its number of keys. A given amount
// stands for the reward's own.
void AddFixed(ChestRewards& rewards, const orvix::RewardObject& reward, std::optional<int> amount = {}) {
  switch (reward.type) {
    case orvix::RewardType::Item:
      // The amount comes from the original reward unless the caller gives one, and is drawn only
      // once the item has passed its chance.
      if (std::shared_ptr<orvix::ItemReward> item = reward.item ? FixItem(*reward.item) : nullptr) {
        rewards.emplace_back(orvix::RewardObject(item), amount ? *amount : reward.item->amount.RandomInt());
      }
      return;
    case orvix::RewardType::Chest: {
      if (!reward.chest) return;
      // A key chest stays closed: it leaves the switch and is added below as a single entry with
      // its amount.
      if (reward.chest->useKey) break;
      orvix::ChestAsset* asset = orvix::ChestAsset::Ins();
      std::shared_ptr<orvix::ChestDetail> chest = asset ? asset->Find(reward.chest->contentId) : nullptr;
      // A chest is found only through the asset, so the asset is set whenever this branch uses it.
      std::shared_ptr<orvix::ChestContent> content = chest ? asset->GetActualChestContent(*chest) : nullptr;
      if (!content) {
        engine::LogError("Chest: no chest with id {}", reward.chest->contentId);
        return;
      }
      // Each content reward goes through this method again and draws its own amount and chance.
      // Currencies take their slots ahead of items, which is also the order they fly in.
      for (const auto& currency : content->currencies) {
        if (currency) AddFixed(rewards, orvix::RewardObject(currency));
      }
      for (const auto& item : content->items) {
        if (item) AddFixed(rewards, orvix::RewardObject(item));
      }
      return;
    }
    case orvix::RewardType::None: return;
    case orvix::RewardType::Currency:
    case orvix::RewardType::Stat: break;
  }
  // Currencies, stats and key chests get here; they need no change beyond a fixed amount.
  rewards.emplace_back(reward, amount ? *amount : reward.Amount());
}

// The first booster record in the tuning wins; later ones are not looked at. Null, after an error
// in the log, when there is none.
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
  // The upper end of Range is exclusive, hence the + 1: a record of 1 to 3 asks for Range(1, 4)
  // and can give 1, 2 or 3. A record that is not random gives exactly one.
  const int amount = chest->isRandom ? engine::random::Range(static_cast<int>(chest->amount.min),
                                                             static_cast<int>(chest->amount.max) + 1)
                                     : 1;
  // The exclusive end fits the index here: four choices give 0 to 3. The list must not be empty,
  // which is checked above.
  const orvix::RewardObject& reward =
      choices[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(choices.size())))];
  if (amount > 0) AddFixed(rewards, reward, amount);
}

// An item that is not Specific, or whose id is not in the asset, is logged and not given. The
// stats are part of the lookup, together with the item's detail.
void BookItem(const orvix::ItemReward& reward, int amount) {
  orvix::ItemAsset* asset = orvix::ItemAsset::Ins();
  std::shared_ptr<orvix::ItemDetail> detail =
      reward.type == orvix::ItemRewardType::Specific && asset ? asset->Find(reward.contentId) : nullptr;
  if (!detail) {
    engine::LogError("Chest: no item with id {}", reward.contentId);
    return;
  }
  orvix::UserInventory::FindOrCreate(detail, orvix::UserInventory::Stats(reward.stats))
      ->AddAmount(amount, orvix::UnitApplyType::Single);
  orvix::UserInventory::Ins()->Save();
}

// Only key chests can be booked; AddFixed has already replaced any other chest by its content.
void BookKeys(const orvix::ChestReward& reward, int amount) {
  if (!reward.useKey) {
    engine::LogError("Chest: chest {} was to be opened when drawn", reward.contentId);
    return;
  }
  orvix::UserInventory::FindOrCreateChestKey(reward.contentId)->AddAmount(amount, orvix::UnitApplyType::Bundle);
  orvix::UserInventory::Ins()->Save();
}

}  // namespace

ChestRewards DrawChestRewards(ChestRewardType type, const std::shared_ptr<orvix::RewardDetail>& given,
                              const ChestCoins& coins) {
  ChestRewards rewards;
  // Given contents replace the kind's rule altogether, even when they produce no entry: no chest
  // coins and no booster are added.
  if (given) {
    for (const orvix::RewardObject& reward : given->Rewards()) AddFixed(rewards, reward);
    return rewards;
  }
  if (HasChestCoins(type)) {
    AddCoins(rewards, ChestCoinAmount(type, coins));
    AddBooster(rewards);
  } else {
    // The remaining kinds hold the caller's coins alone, so with coinEarn at 0 the list is empty.
    AddCoins(rewards, coins.coinEarn);
  }
  return rewards;
}

// The result also serves as a yes or no in Book, where 0 sends the amount to the currency itself.
// A currency that is not available is skipped.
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

// The member that matches the reward's type must be set, as it is read without a check. The
// pending stat is tried before the currency, so one amount never goes to both.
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
    case orvix::RewardType::Item: BookItem(*reward.item, amount); return;
    case orvix::RewardType::Chest: BookKeys(*reward.chest, amount); return;
    case orvix::RewardType::None: return;
  }
}

}  // namespace game

/*
 * Turns reward definitions into changes of the player's currencies, items, chest keys and stats,
 * and records what was given. The public grants share one course: reset the shared state, apply
 * each entry, save the parts whose flags were raised, then raise the event for that kind of grant.
 * The Apply overloads do the work, adding to the result list and setting the flags. There is one
 * result and one set of flags, so they describe the latest grant only and must be read or copied
 * before the next one.
 */
#include "framework/player/rewards/reward_consumer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "framework/data/actions/action_definition.h"
#include "framework/data/features/chest_asset.h"
#include "framework/data/items/item_asset.h"
#include "framework/data/packages/iap_package.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/inventory/user_inventory.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/global_config.h"

namespace orvix {
namespace {

// The flags let a grant save each touched part once at its end instead of once per entry.
struct ConsumerState {
  ConsumedRewards rewardResult;
  engine::Event<const ConsumedRewards&> onRewardConsumed;
  engine::Event<const std::shared_ptr<IAPPackage>&, const ConsumedRewards&> onIAPPackageConsumed;
  engine::Event<const std::shared_ptr<ChestDetail>&, const ConsumedRewards&, const RewardConsumer::OnDone&>
      onChestOpened;
  bool currencyChanged = false;
  bool itemChanged = false;
  bool statChanged = false;
  bool chestKeyChanged = false;
};

// A reference taken from here, including the public result, does not outlive a process reset,
// which drops the state.
ConsumerState& State() {
  // Made on first use and dropped by a process reset; the events cannot be moved, so the state is held.
  static engine::ProcessState<std::unique_ptr<ConsumerState>> state;
  std::unique_ptr<ConsumerState>& held = state.Get();
  if (!held) held = std::make_unique<ConsumerState>();
  return *held;
}

// A drawn amount times the multiplier, held at the 32-bit range rather than wrapping.
int Multiplied(std::int64_t amount, int multiply) {
  // The product is formed in 64 bits and clamped before the cast: 1,500,000,000 times 2 gives
  // 2,147,483,647, not a negative number.
  return static_cast<int>(
      std::clamp<std::int64_t>(amount * multiply, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Without a global config the answer is no, so grants still work without it.
bool VerboseLog() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config && config->VerboseLog();
}

// Takes only currencies and items out of a chest, so opening one grants no stats or further chests
// through here. Null entries are skipped.
void ApplyContent(const ChestContent& content, int multiply) {
  for (const auto& currency : content.currencies) {
    if (currency) RewardConsumer::Apply(*currency, multiply);
  }
  for (const auto& item : content.items) {
    if (item) RewardConsumer::Apply(*item, multiply);
  }
}

void SaveTouchedParts(bool withStats) {
  ConsumerState& state = State();
  if (state.currencyChanged) UserCurrency::Ins()->Save();
  // Chest keys are kept in the inventory, so either flag saves it.
  if (state.itemChanged || state.chestKeyChanged) UserInventory::Ins()->Save();
  if (withStats && state.statChanged) UserData::Ins()->Save();
}

// The order of the loops is also the order of the entries in the result: chests, currencies,
// items, stats.
void ApplyBundle(const RewardDetail& reward, int multiply) {
  for (const auto& chest : reward.chests) {
    if (chest) RewardConsumer::Apply(*chest, multiply);
  }
  for (const auto& currency : reward.currencies) {
    if (currency) RewardConsumer::Apply(*currency, multiply);
  }
  for (const auto& item : reward.items) {
    if (item) RewardConsumer::Apply(*item, multiply);
  }
  for (const auto& stat : reward.stats) {
    if (stat) RewardConsumer::Apply(*stat, multiply);
  }
}

std::shared_ptr<ChestDetail> FindChest(int chestId) {
  ChestAsset* asset = ChestAsset::Ins();
  return asset ? asset->Find(chestId) : nullptr;
}

}  // namespace

// Hands out the live object, not a copy; the next grant clears it under anyone still holding the
// reference.
ConsumedRewards& RewardConsumer::rewardResult() { return State().rewardResult; }
engine::Event<const ConsumedRewards&>& RewardConsumer::onRewardConsumed() { return State().onRewardConsumed; }
engine::Event<const std::shared_ptr<IAPPackage>&, const ConsumedRewards&>& RewardConsumer::onIAPPackageConsumed() {
  return State().onIAPPackageConsumed;
}
engine::Event<const std::shared_ptr<ChestDetail>&, const ConsumedRewards&, const RewardConsumer::OnDone&>&
RewardConsumer::onChestOpened() {
  return State().onChestOpened;
}
bool RewardConsumer::currencyChanged() { return State().currencyChanged; }
bool RewardConsumer::itemChanged() { return State().itemChanged; }
bool RewardConsumer::statChanged() { return State().statChanged; }
bool RewardConsumer::chestKeyChanged() { return State().chestKeyChanged; }

// Clears the result and the flags but keeps the events, so listeners stay registered from one
// grant to the next.
void RewardConsumer::Reset() {
  ConsumerState& state = State();
  state.rewardResult.Clear();
  state.currencyChanged = false;
  state.itemChanged = false;
  state.statChanged = false;
  state.chestKeyChanged = false;
}

ConsumedRewards* RewardConsumer::ConsumeReward(const RewardDetail& reward, int multiply) {
  // Leaves before the reset, so a refused grant returns null and the previous result stays
  // readable.
  if (multiply <= 0) return nullptr;
  Reset();
  const std::vector<RewardObject>& flat = reward.Rewards();
  // A reward made of just one chest that needs no key is opened as a chest: it reports the
  // open-chest action and raises onChestOpened instead of onRewardConsumed. The flattened list
  // must also have size 1, so nothing else in the reward is lost by this route.
  if (reward.chests.size() == 1 && flat.size() == 1 && reward.chests.front() && !reward.chests.front()->useKey) {
    int chestId = reward.chests.front()->contentId;
    if (std::shared_ptr<ChestDetail> chest = FindChest(chestId)) {
      OpenChest(chest, multiply, {});
    } else {
      engine::LogError("Can not apply Chest Reward with id {}", chestId);
    }
    // If the chest was not found, the result is empty and no event has been raised.
    return &rewardResult();
  }
  ApplyBundle(reward, multiply);
  SaveTouchedParts(true);
  if (VerboseLog()) LogResult("Consume Reward");
  onRewardConsumed().Raise(rewardResult());
  return &rewardResult();
}

ConsumedRewards* RewardConsumer::ConsumeIAPPackage(const RewardDetail& bundle,
                                                   const std::shared_ptr<IAPPackage>& package, int multiply) {
  Reset();
  // A bundle of a single chest gets no special route here: the chest's content joins the result
  // like other entries, and listeners get one event along with the package.
  ApplyBundle(bundle, multiply);
  SaveTouchedParts(true);
  if (VerboseLog()) LogResult("Consume IAP Package");
  onIAPPackageConsumed().Raise(package, rewardResult());
  return &rewardResult();
}

ConsumedRewards* RewardConsumer::OpenChest(const std::shared_ptr<ChestDetail>& chest, OnDone onCompleted) {
  return OpenChest(chest, 1, std::move(onCompleted));
}

ConsumedRewards* RewardConsumer::OpenChest(const std::shared_ptr<ChestDetail>& chest, int multiply,
                                           OnDone onCompleted) {
  Reset();
  // A missing chest still yields a usable pointer, to the result just emptied, but no action is
  // reported and no event raised.
  if (!chest) {
    engine::LogError("Can not open a chest that does not exist");
    return &rewardResult();
  }
  CoreHandler::DoAction(ActionDefinition::OpenChestAction(chest->id), 1);
  ChestAsset* asset = ChestAsset::Ins();
  // Without the chest asset, the content set on the chest itself is used. Content may still be
  // null, and then the chest opens with an empty result.
  std::shared_ptr<ChestContent> content = asset ? asset->GetActualChestContent(*chest) : chest->content;
  if (content) ApplyContent(*content, multiply);
  // Stats are left out because a chest's content does not touch them.
  SaveTouchedParts(false);
  if (VerboseLog()) LogResult("Open Chest");
  // The callback is only passed on; calling it is left to the listeners.
  onChestOpened().Raise(chest, rewardResult(), onCompleted);
  return &rewardResult();
}

// Gives out a recorded result again, with the amounts as they stand: nothing is drawn or
// multiplied anew. Only currencies and items are handled, so chest keys and stats in the list are
// passed over. The shared result and the flags are not touched.
void RewardConsumer::ConsumeReward(const ConsumedRewards& consumed) {
  for (const auto& entry : consumed.list) {
    if (auto currency = std::dynamic_pointer_cast<CurrencyConsumedReward>(entry)) {
      if (currency->GetCurrency()) currency->GetCurrency()->AddValue(currency->Amount(), true, UnitApplyType::Single);
    } else if (auto item = std::dynamic_pointer_cast<ItemConsumedReward>(entry)) {
      if (item->GetItem()) item->GetItem()->AddAmount(item->Amount(), UnitApplyType::Single);
    }
  }
}

void RewardConsumer::Apply(const ChestReward& reward, int multiply) {
  std::shared_ptr<ChestDetail> chest = FindChest(reward.contentId);
  if (!chest) {
    engine::LogError("Can not apply Chest Reward with id {}", reward.contentId);
    return;
  }
  if (!reward.useKey) {
    // FindChest returned a chest, so the asset exists and needs no check. The content is recorded
    // as its own currency and item entries, without an entry for the chest.
    std::shared_ptr<ChestContent> content = ChestAsset::Ins()->GetActualChestContent(*chest);
    if (content) ApplyContent(*content, multiply);
    return;
  }
  // Drawn once, then multiplied: a draw of 2 with multiply 3 gives 6 keys, not three separate
  // draws.
  int keys = Multiplied(reward.amount.RandomInt(), multiply);
  UserInventory::FindOrCreateChestKey(chest->id)->AddAmount(keys, UnitApplyType::Bundle);
  rewardResult().list.push_back(std::make_shared<ChestKeyConsumedReward>(reward.Icon(), chest, keys));
  State().chestKeyChanged = true;
}

void RewardConsumer::Apply(const CurrencyReward& reward, int multiply) {
  std::shared_ptr<Currency> currency = UserCurrency::Get(reward.contentId);
  std::shared_ptr<CurrencyDefinition> definition = currency ? currency->Definition() : nullptr;
  // Covers both an unknown currency and one without a definition; the result entry below needs
  // both.
  if (!definition) {
    engine::LogError("Can not apply Currency Reward with id {}", reward.contentId);
    return;
  }
  int amount = Multiplied(reward.amount.RandomInt(), multiply);
  currency->AddValue(amount, false, UnitApplyType::Bundle);
  rewardResult().list.push_back(std::make_shared<CurrencyConsumedReward>(reward.Icon(), currency, *definition, amount));
  State().currencyChanged = true;
}

void RewardConsumer::Apply(const ItemReward& reward, int multiply) {
  // A failed chance roll gives nothing and is no error, so it is not logged. The roll is made
  // once, whatever the multiplier.
  if (!reward.RandomAbilityAdd()) return;
  int drawn = reward.amount.RandomInt();
  int itemId = reward.contentId;
  std::vector<DistinctStat> stats = reward.stats;
  // For a random reward contentId names a table, not an item; the drawn entry replaces both the
  // item id and the stats. The amount still comes from the reward itself.
  if (reward.type == ItemRewardType::Random) {
    ItemAsset* asset = ItemAsset::Ins();
    std::shared_ptr<RandomDetail> table = asset ? asset->FindRandomDetail(reward.contentId) : nullptr;
    if (!table) {
      engine::LogError("Can not apply Random Item Reward with Random Id {}", reward.contentId);
      return;
    }
    std::shared_ptr<RandomContentDetail> entry = table->DoRandom();
    if (!entry) {
      // Nothing of the table is open to the player yet: the entry gives nothing.
      engine::LogWarning("Random Item Reward with Random Id {} drew no item", reward.contentId);
      return;
    }
    itemId = entry->contentId;
    stats = entry->stats;
  }
  ItemAsset* asset = ItemAsset::Ins();
  std::shared_ptr<ItemDetail> detail = asset ? asset->Find(itemId) : nullptr;
  if (!detail) {
    engine::LogError("Can not apply Random Item Reward with Item Id {}", itemId);
    return;
  }
  // The stats take part in the lookup along with the definition, so they have to be final before
  // this point.
  std::shared_ptr<Item> item = UserInventory::FindOrCreate(detail, UserInventory::Stats(stats));
  int amount = Multiplied(drawn, multiply);
  item->AddAmount(amount, UnitApplyType::Single);
  rewardResult().list.push_back(std::make_shared<ItemConsumedReward>(item, detail, amount));
  State().itemChanged = true;
}

void RewardConsumer::Apply(const StatReward& reward, int multiply) {
  int whole = Multiplied(reward.value, multiply);
  // A float stat takes the reward in its own kind: the sum of a float and an int stat value is refused.
  StatValue value = UserData::Stat(reward.contentId).type() == StatValueType::Float
                        ? StatValue(static_cast<float>(whole))
                        : StatValue(whole);
  // Addition adds to the stat; any other apply type overwrites it. A refused change is logged and
  // leaves neither an entry nor a raised flag.
  bool applied = reward.applyType == ApplyType::Addition ? UserData::AddStat(reward.contentId, value)
                                                         : UserData::SetStat(reward.contentId, value);
  if (!applied) {
    engine::LogError("Can not apply Stat Reward with id {}", reward.contentId);
    return;
  }
  // The entry holds the stat's value after the change, not the amount given: 10 raised by 5 is
  // recorded as 15.
  State().statChanged = true;
  // A float stat is recorded truncated: the entry holds a whole number.
  rewardResult().list.push_back(
      std::make_shared<StatConsumedReward>(reward.contentId, UserData::Stat(reward.contentId).AsInt()));
}

// Logs the result line by line, so each line gets its own tab. An empty result still logs one
// empty line, because the end of the text is tested after logging.
void RewardConsumer::LogResult(std::string_view scope) {
  engine::LogInfo("{}", scope);
  std::string text = rewardResult().ToString();
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    engine::LogInfo("\t{}", text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

}  // namespace orvix

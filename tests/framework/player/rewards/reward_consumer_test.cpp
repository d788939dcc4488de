/*
 * Grants bundles of chests, currencies, items and stats and checks three things together: what the
 * player owns afterwards, what the result records, and which events and actions were raised. The
 * granting calls for bundles and packages fill one shared result, so a pointer to it shows the
 * latest grant and a test that needs an earlier one must copy it. Small builders make rewards with
 * fixed amounts, which keeps the expected numbers exact.
 */
#include "framework/player/rewards/reward_consumer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/actions/action_definition.h"
#include "framework/data/features/chest_asset.h"
#include "framework/data/packages/iap_package.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/data/unlock/unlock_content_asset.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/inventory/user_inventory.h"
#include "framework/player/profile/user_data.h"
#include "logged_errors.h"

namespace player_test {
namespace {

using orvix::ActionData;
using orvix::ActionDefinition;
using orvix::ApplyType;
using orvix::ChestReward;
using orvix::ConsumedRewards;
using orvix::CurrencyReward;
using orvix::ItemReward;
using orvix::ItemRewardType;
using orvix::Range;
using orvix::RewardConsumer;
using orvix::RewardDetail;
using orvix::StatReward;
using orvix::StatValue;
using orvix::UserCurrency;
using orvix::UserData;
using orvix::UserInventory;

// Equal ends of the range leave nothing to chance; ItemOf does the same.
std::shared_ptr<CurrencyReward> CoinReward(int amount, int currencyId = 1001) {
  auto reward = std::make_shared<CurrencyReward>();
  reward->contentId = currencyId;
  reward->amount = Range::By(amount, amount);
  return reward;
}

// For a Random reward the id names a table to draw from; for a Specific one it is the item itself.
std::shared_ptr<ItemReward> ItemOf(int itemId, int amount, ItemRewardType type = ItemRewardType::Specific) {
  auto reward = std::make_shared<ItemReward>();
  reward->contentId = itemId;
  reward->type = type;
  reward->amount = Range::By(amount, amount);
  return reward;
}

// With `useKey` the player gets keys for the chest; without it, the chest's contents.
std::shared_ptr<ChestReward> ChestOf(int chestId, bool useKey) {
  auto reward = std::make_shared<ChestReward>();
  reward->contentId = chestId;
  reward->useKey = useKey;
  return reward;
}

std::shared_ptr<StatReward> StatOf(int statId, int value, ApplyType applyType) {
  auto reward = std::make_shared<StatReward>();
  reward->contentId = statId;
  reward->value = value;
  reward->applyType = applyType;
  return reward;
}

class RewardConsumerTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    orvix::CoreHandler::OnGameActionEvent().Add([this](ActionData action) { actions_.push_back(action); });
  }

  static double Coins() { return UserCurrency::Get(1001)->Value(); }
  static std::int64_t Amount(int itemId) { return UserInventory::Find(itemId)->Amount(); }
  // The entries as text, in recorded order, so one comparison covers kind, name, amount and order.
  static std::vector<std::string> Entries(const ConsumedRewards& result) {
    std::vector<std::string> texts;
    for (const auto& entry : result.list) texts.push_back(entry->ToString());
    return texts;
  }

  std::vector<ActionData> actions_;
};

TEST_F(RewardConsumerTest, ABundleIsGrantedKindByKindTimesTheMultiplierAndRecordedInOrder) {
  // Gives the addition something to build on: 4 + 2 * 3 = 10 is what the stat and its entry must
  // show.
  UserData::SetStat(8, StatValue(4));
  RewardDetail bundle;
  // The fields are filled in the reverse of the order in which the result lists the kinds: chests,
  // currencies, items, stats. The override of 1 is multiplied before it is set, so stat 10 becomes
  // 3.
  bundle.stats = {StatOf(8, 2, ApplyType::Addition), StatOf(10, 1, ApplyType::Override)};
  bundle.items = {ItemOf(102, 1)};
  bundle.currencies = {CoinReward(10)};
  bundle.chests = {ChestOf(6401, true)};
  double coins = Coins();

  ConsumedRewards* result = RewardConsumer::ConsumeReward(bundle, 3);
  ASSERT_EQ(result, &RewardConsumer::rewardResult());
  EXPECT_EQ(Entries(*result), (std::vector<std::string>{"Chest Key: Wooden\t3", "Currency: Coin\t30", "Item: Fox - 3",
                                                        "User Stat: Points - 10", "User Stat: Rank - 3"}))
      << "a stat entry records the stat's new total";
  EXPECT_EQ(Coins(), coins + 30);
  // The player starts with 3 foxes, and 1 * 3 are added.
  EXPECT_EQ(Amount(102), 3 + 3);
  EXPECT_EQ(UserInventory::FindChestKey(6401)->Amount(), 3);
  EXPECT_EQ(UserData::Stat(10), StatValue(3));
  EXPECT_TRUE(RewardConsumer::currencyChanged() && RewardConsumer::itemChanged() && RewardConsumer::chestKeyChanged() &&
              RewardConsumer::statChanged());
  EXPECT_TRUE(actions_.empty()) << "keys open no chest";

  // No multiplier grants nothing and leaves the last result; the next grant empties the same object.
  EXPECT_EQ(RewardConsumer::ConsumeReward(bundle, 0), nullptr);
  EXPECT_EQ(result->list.size(), 5u);
  RewardDetail small;
  small.currencies = {CoinReward(1)};
  // `result` now shows the small bundle, and its five earlier entries are gone. The changed flags
  // start afresh too.
  EXPECT_EQ(RewardConsumer::ConsumeReward(small, 1), result);
  EXPECT_EQ(Entries(*result), std::vector<std::string>{"Currency: Coin\t1"});
  EXPECT_FALSE(RewardConsumer::itemChanged());
}

TEST_F(RewardConsumerTest, ALoneKeylessChestIsOpenedWhileAChestAmongOtherRewardsIsEmptiedInPlace) {
  int consumed = 0;
  int opened = 0;
  RewardConsumer::onRewardConsumed().Add([&consumed](const ConsumedRewards&) { ++consumed; });
  // Adds 1 for chest 6401 and 0 for another one.
  RewardConsumer::onChestOpened().Add([&opened](const std::shared_ptr<orvix::ChestDetail>& chest,
                                                const ConsumedRewards&,
                                                const RewardConsumer::OnDone&) { opened += chest->id == 6401; });
  RewardDetail lone;
  lone.chests = {ChestOf(6401, false)};
  double coins = Coins();

  // One chest holds 50 coins and 2 foxes here, so two give 100 and 4. Opening raises one action
  // and one event for both chests, and the opened event takes the place of the consumed one.
  ConsumedRewards* result = RewardConsumer::ConsumeReward(lone, 2);
  EXPECT_EQ(Entries(*result), (std::vector<std::string>{"Currency: Coin\t100", "Item: Fox - 4"}));
  ASSERT_EQ(actions_.size(), 1u);
  EXPECT_EQ(actions_[0], ActionDefinition::OpenChestAction(6401));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(consumed, 0);

  // One more reward beside the chest changes the path: the contents are recorded ahead of the
  // bundle's own 5 coins, and the consumed event is raised instead.
  RewardDetail mixed;
  mixed.chests = {ChestOf(6401, false)};
  mixed.currencies = {CoinReward(5)};
  result = RewardConsumer::ConsumeReward(mixed, 1);
  EXPECT_EQ(Entries(*result), (std::vector<std::string>{"Currency: Coin\t50", "Item: Fox - 2", "Currency: Coin\t5"}));
  EXPECT_EQ(actions_.size(), 1u) << "no Open Chest for a chest emptied in place";
  EXPECT_EQ(consumed, 1);
  // 100 from the opened chests, then 50 + 5 from the mixed bundle.
  EXPECT_EQ(Coins(), coins + 100 + 55);
}

TEST_F(RewardConsumerTest, WhatIsMissingIsLoggedAndSkippedAndTheRestOfTheBundleIsStillGranted) {
  UserInventory::Find(101)->AddAmount(1, orvix::UnitApplyType::Single);  // Panda, at its capacity of 5
  // Each kind mixes rewards that can't be given with ones that can, except the chests, which are
  // both unknown. The six logged lines belong to the unknown ids.
  RewardDetail bundle;
  bundle.chests = {ChestOf(9999, false), ChestOf(9998, true)};
  bundle.currencies = {CoinReward(5, 4242), CoinReward(5000)};
  bundle.items = {ItemOf(777, 1, ItemRewardType::Random), ItemOf(901, 1, ItemRewardType::Random), ItemOf(555, 1),
                  ItemOf(101, 2)};
  bundle.stats = {StatOf(4040, 1, ApplyType::Addition), StatOf(13, 2, ApplyType::Addition)};
  for (const char* line :
       {"Can not apply Chest Reward with id 9999", "Can not apply Chest Reward with id 9998",
        "Can not apply Currency Reward with id 4242", "Can not apply Random Item Reward with Random Id 777",
        "Can not apply Random Item Reward with Item Id 555", "Can not apply Stat Reward with id 4040"}) {
    // All of them have to be named before the grant that logs them.
    testing_support::ExpectLoggedError(line);
  }

  // Table 901 draws among the stickers, which are all still locked: nothing to give.
  ConsumedRewards* result = RewardConsumer::ConsumeReward(bundle, 1);
  EXPECT_EQ(Entries(*result),
            (std::vector<std::string>{"Currency: Coin\t5000", "Item: Panda - 2", "User Stat: Ratio - 2"}))
      << "a capped gain records the drawn amount; a float stat is recorded truncated";
  // The balance stops at 1000 although 5000 is recorded, so the entries can't be used to work out
  // what was really gained. The same goes for the panda, which stays at 5.
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(Amount(101), 5);
  // The stat started at 0.5, and the entry shows 2 for a value of 2.5.
  EXPECT_FLOAT_EQ(UserData::Stat(13).AsFloat(), 2.5f);

  // Killed right after the grant: what it changed was written at once.
  RestartPlayer();
  EXPECT_EQ(Coins(), 1000);
  EXPECT_FLOAT_EQ(UserData::Stat(13).AsFloat(), 2.5f);
}

TEST_F(RewardConsumerTest, ARandomTableDrawsAmongTheItemsThePlayerHasUnlockedEvenBeforeTheInventoryIsUsed) {
  // Unlocks through condition 601 and saves, so that the restarted player has the unlock only in
  // stored data. The grant is then the first to need the inventory and must load it before
  // drawing; otherwise the table would have nothing to give.
  UserInventory::Ins()->UnlockItems(orvix::UnlockContentAsset::Ins()->FindCondition(601).get());
  UserInventory::Ins()->Save();
  RestartPlayer();
  RewardDetail bundle;
  bundle.items = {ItemOf(901, 2, ItemRewardType::Random)};
  EXPECT_EQ(Entries(*RewardConsumer::ConsumeReward(bundle, 1)), std::vector<std::string>{"Item: Strawberry - 2"});
  EXPECT_EQ(Amount(201), 2);
}

TEST_F(RewardConsumerTest, AnItemWhoseChanceFailsIsNeitherGivenNorRecorded) {
  RewardDetail bundle;
  auto never = ItemOf(102, 1);
  // A chance of 0 can't succeed, so the outcome is certain.
  never->probability = 0;
  bundle.items = {never};
  std::int64_t before = Amount(102);
  // A grant that gave nothing still returns a result, with an empty list, as the multiplier is not
  // 0.
  EXPECT_TRUE(RewardConsumer::ConsumeReward(bundle, 1)->list.empty());
  EXPECT_EQ(Amount(102), before);
  EXPECT_FALSE(RewardConsumer::itemChanged());
}

TEST_F(RewardConsumerTest, APackageBundleIsGrantedWholeAndHeardWithItsPackage) {
  auto package = std::make_shared<orvix::IAPPackage>();
  std::shared_ptr<orvix::IAPPackage> heard;
  RewardConsumer::onIAPPackageConsumed().Add(
      [&heard](const std::shared_ptr<orvix::IAPPackage>& taken, const ConsumedRewards&) { heard = taken; });
  RewardDetail bundle;
  bundle.chests = {ChestOf(6401, false)};
  // The same lone keyless chest that is opened by ConsumeReward is emptied in place here, with the
  // same contents: 2 * 50 coins and 2 * 2 foxes.
  ConsumedRewards* result = RewardConsumer::ConsumeIAPPackage(bundle, package, 2);
  EXPECT_EQ(Entries(*result), (std::vector<std::string>{"Currency: Coin\t100", "Item: Fox - 4"}));
  EXPECT_TRUE(actions_.empty()) << "a package opens no chest";
  EXPECT_EQ(heard, package);
}

TEST_F(RewardConsumerTest, AnEarlierResultCanBeAddedAgainWithoutTouchingTheSharedOne) {
  RewardDetail bundle;
  bundle.currencies = {CoinReward(7)};
  bundle.items = {ItemOf(102, 2)};
  bundle.chests = {ChestOf(6401, true)};
  // Copied by value, because Reset empties the shared object that the pointer leads to.
  ConsumedRewards copy = *RewardConsumer::ConsumeReward(bundle, 1);
  RewardConsumer::Reset();
  // Taken after the first grant, so the differences below come from the second one alone.
  double coins = Coins();
  std::int64_t foxes = Amount(102);
  // This overload adds the recorded coins and items. The key count stays at the 1 from the first
  // grant, and the shared result stays empty.
  RewardConsumer::ConsumeReward(copy);
  EXPECT_EQ(Coins(), coins + 7);
  EXPECT_EQ(Amount(102), foxes + 2);
  EXPECT_EQ(UserInventory::FindChestKey(6401)->Amount(), 1) << "keys are not added again";
  EXPECT_TRUE(RewardConsumer::rewardResult().list.empty());
}

TEST_F(RewardConsumerTest, AVerboseBuildLogsTheResultLineByLine) {
  auto profile = std::make_shared<orvix::ProfileConfig>("Verbose");
  profile->verboseLog = true;
  orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
  RewardDetail bundle;
  bundle.currencies = {CoinReward(3)};
  bundle.items = {ItemOf(102, 1)};
  // Other code may have logged before, so the lines of this grant are cut out from here on.
  std::size_t before = testing_support::LoggedInfos().size();
  RewardConsumer::ConsumeReward(bundle, 1);
  std::vector<std::string> infos = testing_support::LoggedInfos();
  std::vector<std::string> lines(infos.begin() + static_cast<std::ptrdiff_t>(before), infos.end());
  // A heading, one indented line per entry, and a closing line with just the tab.
  EXPECT_EQ(lines, (std::vector<std::string>{"Consume Reward", "\tCurrency: Coin\t3", "\tItem: Fox - 1", "\t"}));
}

}  // namespace
}  // namespace player_test

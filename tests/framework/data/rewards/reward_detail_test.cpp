/*
 * Checks reward bundles and the RewardObject wrapper that gives rewards of different kinds one
 * interface for amount, icon and name. RewardOf() builds single rewards, the fixture writes the
 * records their content ids point to, and the tests wrap or bundle them and read the results.
 * Further tests cover the chance of an item being granted, reading a bundle from JSON, and
 * cloning. Two caches shape the expectations: a bundle's flat list, built once, and the record a
 * reward has looked up.
 */
#include "framework/data/rewards/reward_detail.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/load_context.h"
#include "engine/core/random.h"
#include "engine/core/value.h"
#include "framework/framework_test.h"

namespace test_rewards {

using orvix::ChestReward;
using orvix::CurrencyReward;
using orvix::ItemReward;
using orvix::Range;
using orvix::RewardDetail;
using orvix::RewardObject;
using orvix::RewardType;
using orvix::StatReward;

// Fills in the content id and the amount and leaves the other fields at their defaults, so a test
// sets just what it is about. Without an amount the reward is a fixed 1.
template <typename T>
std::shared_ptr<T> RewardOf(int contentId, Range amount = Range::By(1, 1)) {
  auto reward = std::make_shared<T>();
  reward->contentId = contentId;
  reward->amount = amount;
  return reward;
}

class Rewards : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // Each asset gets the few records the tests need. Ids left out here, such as currency 99 and
    // chest 8, serve as the missing cases.
    WriteContent("GameAssets/GameDefinitionAsset.json",
                 R"({"currencies": [{"id": 5, "name": "Coin", "icon": "coin", "bigIcon": "coin_big"}]})");
    WriteContent("GameAssets/ItemAsset.json", R"({
      "definitions": [{"id": 1, "name": "Tile"}],
      "items": [{"id": 101, "name": "Panda", "definitionId": 1, "icon": "panda"}],
      "itemRandoms": [{"id": 7, "name": "Box", "displayName": "Mystery box", "icon": "box"}]
    })");
    WriteContent("GameAssets/ChestAsset.json", R"({"chests": [
      {"id": 9, "name": "Gold", "displayName": "Gold chest", "icon": "chest", "keyIcon": "key"}]})");
    WriteContent("GameAssets/UserPropertyAsset.json",
                 R"({"properties": {"stats": [{"id": 40, "name": "Level", "displayIcon": "star"}]}})");
  }
};

TEST_F(Rewards, FlatListFollowsKindOrderAndIsNeverRebuilt) {
  RewardDetail bundle;
  bundle.chests.push_back(RewardOf<ChestReward>(9));
  bundle.currencies = {RewardOf<CurrencyReward>(5), RewardOf<CurrencyReward>(6)};
  bundle.stats.push_back(RewardOf<StatReward>(40));

  // The bundle keeps a separate list for each kind, so Rewards() decides the order between kinds:
  // here the chest, then the currencies in their own order, then the stat. The reference is kept
  // to compare addresses below.
  std::vector<RewardObject>& list = bundle.Rewards();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].type, RewardType::Chest);
  EXPECT_EQ(list[1].currency, bundle.currencies[0]);
  EXPECT_EQ(list[2].currency, bundle.currencies[1]);
  EXPECT_EQ(list[3].OriginReward(), bundle.stats[0]);

  // The flat list is built on the first call and kept, so currency 7 does not appear and the size
  // stays 4. Fill a bundle before anything calls Rewards() on it.
  bundle.currencies.push_back(RewardOf<CurrencyReward>(7));
  EXPECT_EQ(&bundle.Rewards(), &list);
  EXPECT_EQ(bundle.Rewards().size(), 4u);
}

TEST_F(Rewards, ConstructorsSortRewardsOrAdoptAFlatList) {
  auto item = RewardOf<ItemReward>(101);
  auto first = RewardOf<CurrencyReward>(5);
  auto second = RewardOf<CurrencyReward>(6);
  // Five entries go in and three are kept: the null and the plain BaseReward belong to no list and
  // are dropped without an error. Order within a kind is preserved.
  RewardDetail sorted({first, nullptr, item, std::make_shared<orvix::BaseReward>(), second});
  EXPECT_EQ(sorted.id, 0);
  EXPECT_EQ(sorted.currencies, (std::vector<std::shared_ptr<CurrencyReward>>{first, second}));
  EXPECT_EQ(sorted.items, std::vector<std::shared_ptr<ItemReward>>{item});
  EXPECT_TRUE(sorted.chests.empty() && sorted.stats.empty());

  auto flat = std::make_shared<std::vector<RewardObject>>(std::vector<RewardObject>{RewardObject(item)});
  RewardDetail adopted(flat);
  // The bundle uses the very vector it was given, without a copy, and does not sort it back into
  // the lists by kind.
  EXPECT_EQ(&adopted.Rewards(), flat.get());
  EXPECT_TRUE(adopted.items.empty() && adopted.currencies.empty());
}

TEST_F(Rewards, AmountTextsAndAmounts) {
  struct Case {
    Range amount;
    bool useRange;
    const char* text;
  };
  // With useRange the text is "min~max", otherwise a single number. Decimals appear only where
  // there are some, so 2.5 to 5 gives "2.5~5", and 1500 gets a thousands separator.
  const Case cases[] = {{Range::By(1, 1), false, "1"},
                        {Range::By(2, 5), true, "2~5"},
                        {Range::By(2.5f, 5), true, "2.5~5"},
                        {Range::By(1500, 1500), false, "1,500"}};
  for (const Case& c : cases) {
    auto reward = RewardOf<CurrencyReward>(5, c.amount);
    reward->useRange = c.useRange;
    EXPECT_EQ(RewardObject(reward).AmountString(), c.text) << c.text;
  }

  // A stat reward takes its amount from value: the 3 must win over the range of 100 to 200.
  auto stat = RewardOf<StatReward>(40, Range::By(100, 200));
  stat->value = 3;
  EXPECT_EQ(RewardObject(stat).Amount(), 3);
  EXPECT_EQ(RewardObject(stat).AmountString(), "3");
  EXPECT_EQ(RewardObject(RewardOf<ItemReward>(101, Range::By(3, 3))).Amount(), 3);
  // A wrapper around nothing must answer with zero, empty text and null instead of failing.
  RewardObject empty;
  EXPECT_EQ(empty.Amount(), 0);
  EXPECT_EQ(empty.AmountString(), "");
  EXPECT_EQ(empty.OriginReward(), nullptr);
}

TEST_F(Rewards, IconsAndNamesComeFromTheLookedUpRecords) {
  RewardObject coin(RewardOf<CurrencyReward>(5));
  // The currency has both "coin" and "coin_big"; the big icon is preferred here.
  EXPECT_EQ(coin.Icon().name, "coin_big");
  EXPECT_EQ(coin.DisplayName(), "Coin");
  RewardObject missing(RewardOf<CurrencyReward>(99));
  EXPECT_EQ(missing.Icon().name, "");
  EXPECT_EQ(missing.DisplayName(), "");

  RewardObject panda(RewardOf<ItemReward>(101));
  EXPECT_EQ(panda.Icon().name, "panda");
  EXPECT_EQ(panda.DisplayName(), "Panda");
  auto box = RewardOf<ItemReward>(7);
  // The type decides where the content id is looked up: 7 exists only among itemRandoms, so with
  // the Random type the box is found, and there is no item template to return.
  box->type = orvix::ItemRewardType::Random;
  EXPECT_EQ(RewardObject(box).Icon().name, "box");
  EXPECT_EQ(RewardObject(box).DisplayName(), "Mystery box");
  EXPECT_EQ(RewardObject(box).Template(), nullptr);

  auto level = RewardOf<StatReward>(40);
  // The reward's own display name takes precedence over the stat's name "Level", while the icon
  // still comes from the stat.
  level->displayName = "Level up";
  EXPECT_EQ(RewardObject(level).Icon().name, "star");
  EXPECT_EQ(RewardObject(level).DisplayName(), "Level up");

  // An explicit icon wins over a record that exists.
  auto painted = RewardOf<CurrencyReward>(5);
  painted->icon = engine::SpriteName{"special"};
  EXPECT_EQ(RewardObject(painted).Icon().name, "special");
}

TEST_F(Rewards, ChestRewardsShowTheKeyIconForKeys) {
  auto chest = RewardOf<ChestReward>(9);
  auto keys = RewardOf<ChestReward>(9);
  // Both rewards point to chest 9; useKey alone switches the icon from "chest" to "key".
  keys->useKey = true;
  EXPECT_EQ(RewardObject(chest).Icon().name, "chest");
  EXPECT_EQ(RewardObject(keys).Icon().name, "key");
  EXPECT_EQ(RewardObject(chest).DisplayName(), "Gold chest");
  RewardObject missing(RewardOf<ChestReward>(8));
  EXPECT_EQ(missing.Icon().name, "");
  EXPECT_EQ(missing.DisplayName(), "");
}

TEST_F(Rewards, ItemChanceGrantsCertainItemsOnEveryDraw) {
  ItemReward never;
  never.probability = 0;
  // No probability is set, so this also checks that an item is certain by default.
  ItemReward always;
  engine::random::Seed(3);
  for (int i = 0; i < 200; ++i) {
    EXPECT_FALSE(never.RandomAbilityAdd());
    EXPECT_TRUE(always.RandomAbilityAdd());
  }
  ItemReward half;
  half.probability = 0.5f;
  int granted = 0;
  for (int i = 0; i < 400; ++i) granted += half.RandomAbilityAdd() ? 1 : 0;
  // 400 draws at one half average 200 with a standard deviation of 10, so the limits lie eight
  // deviations out. They catch a wrong probability, not ordinary scatter.
  EXPECT_GT(granted, 120);
  EXPECT_LT(granted, 280);

  // This seed's first draw is exactly 1: only a certain item is granted on it.
  constexpr std::uint64_t kSeedDrawingOne = 36253084;
  // Each check needs the first draw after seeding, and reading Value() uses that draw up, so the
  // seed is set again before every check.
  engine::random::Seed(kSeedDrawingOne);
  ASSERT_EQ(engine::random::Value(), 1.f);
  engine::random::Seed(kSeedDrawingOne);
  EXPECT_TRUE(always.RandomAbilityAdd());
  ItemReward likely;
  likely.probability = 0.999f;
  engine::random::Seed(kSeedDrawingOne);
  // On a draw of 1 a probability of 0.999 must fail while the default succeeds, so the comparison
  // has to treat a certain item differently from a nearly certain one.
  EXPECT_FALSE(likely.RandomAbilityAdd());
}

TEST_F(Rewards, BundlesLoadAndCloneWithoutCaches) {
  engine::Value value = engine::ParseJson(R"({"id": 3, "name": "Daily",
    "currencies": [{"contentId": 5, "amount": {"min": 2, "max": 4}, "useRange": true}],
    "items": [{"contentId": 7, "type": "Random", "probability": 0.25, "stats": [{"id": 1, "value": 2}]}],
    "stats": [{"contentId": 40, "value": 9, "applyType": "Addition"}],
    "chests": [{"contentId": 9, "useKey": true}]})");
  RewardDetail bundle;
  engine::LoadContext context("probe");
  // The bundle is read straight from the parsed value, so no asset file takes part.
  engine::FieldCodec<RewardDetail>::Read(value, bundle, context);
  ASSERT_EQ(bundle.items.size(), 1u);
  EXPECT_EQ(bundle.items[0]->type, orvix::ItemRewardType::Random);
  EXPECT_EQ(bundle.items[0]->probability, 0.25f);
  EXPECT_EQ(bundle.items[0]->stats[0].value, 2);
  EXPECT_EQ(bundle.stats[0]->applyType, orvix::ApplyType::Addition);
  EXPECT_TRUE(bundle.chests[0]->useKey);
  EXPECT_EQ(bundle.currencies[0]->amount, Range::By(2, 4));

  // Asking for the name first makes the original look up currency 5. The copy is then pointed at
  // the unknown id 99: if it had inherited the looked-up record it would still answer "Coin"
  // instead of an empty name.
  EXPECT_EQ(bundle.currencies[0]->DisplayName(), "Coin");
  auto copy = std::static_pointer_cast<CurrencyReward>(bundle.currencies[0]->Clone());
  copy->contentId = 99;
  EXPECT_EQ(copy->DisplayName(), "");
  EXPECT_EQ(copy->amount, Range::By(2, 4));

  auto clone = std::static_pointer_cast<RewardDetail>(bundle.Clone());
  // Cloning a bundle gives it a new id and copies the rewards themselves, so changing an item of
  // the clone leaves the original alone.
  EXPECT_NE(clone->id, bundle.id);
  EXPECT_EQ(clone->items[0]->type, orvix::ItemRewardType::Random);
  EXPECT_NE(clone->items[0], bundle.items[0]);
}

}  // namespace test_rewards

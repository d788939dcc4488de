/*
 * Checks the entries that record what a grant gave the player, and the ConsumedRewards list that
 * holds them. The tests build entries by hand, put them in the list and read back the filtering,
 * the icons, the names and the log text. The fixture supplies one currency and one named stat for
 * the entries to refer to.
 */
#include "framework/data/rewards/consumed_rewards.h"

#include <gtest/gtest.h>

#include "framework/data/definitions/currency_definition.h"
#include "framework/data/definitions/user_property_asset.h"
#include "framework/data/features/chest_detail.h"
#include "framework/data/items/item_detail.h"
#include "framework/framework_test.h"

namespace test_consumed_rewards {

using orvix::ConsumedRewards;
using orvix::CurrencyConsumedReward;
using orvix::RewardType;
using orvix::StatConsumedReward;

class GrantResults : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("GameAssets/UserPropertyAsset.json", R"({"properties": {"stats": [{"id": 40, "name": "Level"}]}})");
    coin.name = "Coin";
    coin.icon = engine::SpriteName{"coin"};
  }
  orvix::CurrencyDefinition coin;
};

TEST_F(GrantResults, EntriesTellTheirKindAndFilterInOrder) {
  ConsumedRewards result;
  // The first entry has no icon of its own and falls back to the currency's "coin"; the second
  // brings "pile", which wins.
  auto first = std::make_shared<CurrencyConsumedReward>(nullptr, coin, 50);
  auto second = std::make_shared<CurrencyConsumedReward>(engine::SpriteName{"pile"}, nullptr, coin, 10);
  result.list = {first, second};
  EXPECT_TRUE(result.Contains(RewardType::Currency));
  EXPECT_FALSE(result.Contains(RewardType::Stat));
  EXPECT_EQ(first->Icon().name, "coin");
  EXPECT_EQ(second->Icon().name, "pile");
  EXPECT_FALSE(first->New());

  auto found = result.FindAll(RewardType::Currency);
  // Clearing before looking at found shows that FindAll() gave a separate list: both entries are
  // still there, in the order they were added.
  result.Clear();
  EXPECT_TRUE(result.list.empty());
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], first);
  EXPECT_EQ(found[1], second);
  EXPECT_EQ(result.ToString(), "");
}

TEST_F(GrantResults, LogTextHasOneLinePerEntry) {
  // The chest's name and display name differ on purpose: the log text prints "gold", while Name()
  // returns "Gold chest".
  auto chest = std::make_shared<orvix::ChestDetail>("gold");
  chest->displayName = "Gold chest";
  auto detail = std::make_shared<orvix::ItemDetail>();
  detail->name = "Panda";
  detail->icon = engine::SpriteName{"panda"};

  ConsumedRewards result;
  result.list.push_back(std::make_shared<CurrencyConsumedReward>(nullptr, coin, 50));
  result.list.push_back(std::make_shared<orvix::ItemConsumedReward>(nullptr, detail, 2));
  auto keys = std::make_shared<orvix::ChestKeyConsumedReward>(engine::SpriteName{"key"}, chest, 3);
  result.list.push_back(keys);
  auto stat = std::make_shared<StatConsumedReward>(40, 7);
  result.list.push_back(stat);
  // Stat 41 is not in the content, so its name is empty and the log line keeps two spaces in a row
  // before the dash.
  result.list.push_back(std::make_shared<StatConsumedReward>(41, 1));

  // Currencies and chest keys put a tab before the amount, items and stats a dash. The last line
  // ends with a newline too.
  EXPECT_EQ(result.ToString(),
            "Currency: Coin\t50\nItem: Panda - 2\nChest Key: gold\t3\nUser Stat: Level - 7\nUser Stat:  - 1\n");
  EXPECT_EQ(keys->Name(), "Gold chest");
  EXPECT_EQ(result.list[1]->Icon().name, "panda");
  // A stat entry reports the new value, not the change.
  EXPECT_EQ(stat->Amount(), 0);
  EXPECT_EQ(stat->Value(), 7);
  // Name() is empty for stat 40 although the log text above finds "Level" for the same entry.
  EXPECT_EQ(stat->Name(), "");
}

}  // namespace test_consumed_rewards

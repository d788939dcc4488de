#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/random.h"
#include "framework/data/items/item_asset.h"
#include "framework/data/items/item_hooks.h"
#include "framework/framework_test.h"
#include "logged_errors.h"

namespace {

// Table 1 holds items 10 (weight 90) and 11 (weight 10), listed heaviest first. Table 2 adds item 12 and a draw
// from table 1. Table 3 names a table that does not exist; table 4 and table 5 lead to each other.
class RandomTables : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("GameAssets/ItemAsset.json", R"({
      "definitions": [{"id": 1, "name": "Sticker"}],
      "items": [{"id": 10, "name": "A", "definitionId": 1}, {"id": 11, "name": "B", "definitionId": 1},
                {"id": 12, "name": "C", "definitionId": 1}],
      "itemRandoms": [
        {"id": 1, "name": "Pack", "randoms": [{"contentId": 10, "weight": 90}, {"contentId": 11, "weight": 10,
                                               "stats": [{"id": 5, "value": 2}]}]},
        {"id": 2, "name": "Big Pack", "randoms": [{"contentId": 12, "weight": 50},
                                                  {"type": "SubRandom", "contentId": 1, "weight": 50}]},
        {"id": 3, "name": "Broken", "randoms": [{"type": "SubRandom", "contentId": 99}]},
        {"id": 4, "name": "Ping", "randoms": [{"type": "SubRandom", "contentId": 5}]},
        {"id": 5, "name": "Pong", "randoms": [{"type": "SubRandom", "contentId": 4}]}
      ]
    })");
    orvix::SetUnlockedItemCheck([this](int id) { return owned.contains(id); });
  }

  const orvix::RandomDetail& Table(int id) {
    std::shared_ptr<orvix::RandomDetail> table = orvix::ItemAsset::Ins()->FindRandomDetail(id);
    if (!table) throw std::runtime_error("no table");
    return *table;
  }

  // The item drawn with r fixed, or -1 for none.
  int DrawWith(int tableId, float r) {
    auto entry = Table(tableId).DoRandom([r](float) { return r; });
    return entry ? entry->contentId : -1;
  }

  std::set<int> owned{10, 11, 12};
};

TEST_F(RandomTables, ADrawPicksTheFirstSortedEntryWhoseRunningSumExceedsR) {
  // Sorted lightest first: 11 covers [0, 10), 10 covers [10, 100); r = 100 falls back to the lightest.
  struct Case {
    float r;
    int item;
  };
  for (Case c : {Case{0, 11}, Case{9.99f, 11}, Case{10, 10}, Case{99.9f, 10}, Case{100, 11}}) {
    EXPECT_EQ(DrawWith(1, c.r), c.item) << c.r;
  }
  float total = -1;
  Table(1).DoRandom([&total](float t) { return total = t; });
  EXPECT_EQ(total, 100.f);
  // The drawn entry carries the stats that single out its variant.
  EXPECT_TRUE(Table(1).DoRandom([](float) { return 50.f; })->stats.empty());
  ASSERT_EQ(Table(1).DoRandom([](float) { return 5.f; })->stats.size(), 1u);
  EXPECT_EQ(Table(1).DoRandom([](float) { return 5.f; })->stats[0].value, 2);
}

TEST_F(RandomTables, OnlyItemsThePlayerHoldsUnlockedAreDrawn) {
  owned = {10};
  EXPECT_EQ(DrawWith(1, 0), 10);
  EXPECT_EQ(DrawWith(1, 100), 10);
  owned.clear();
  EXPECT_EQ(DrawWith(1, 0), -1);
  // No inventory installed: nobody holds anything.
  orvix::SetUnlockedItemCheck(nullptr);
  EXPECT_EQ(DrawWith(1, 0), -1);
}

TEST_F(RandomTables, ALoneZeroWeightEntryIsStillDrawn) {
  orvix::RandomDetail table("Zero");
  EXPECT_EQ(table.displayName, "Zero");
  auto entry = std::make_shared<orvix::RandomContentDetail>();
  entry->contentId = 10;
  entry->weight = 0;
  table.randoms = {entry};
  EXPECT_EQ(table.DoRandom([](float) { return 0.f; }), entry);
  EXPECT_EQ(table.DoRandom(), entry);
}

TEST_F(RandomTables, ASubTableEntryIsReplacedByADrawFromThatTable) {
  // Sorted: 12 [0, 50), the sub-table [50, 100); in the sub-table the same r picks by its own sums.
  EXPECT_EQ(DrawWith(2, 20), 12);
  EXPECT_EQ(DrawWith(2, 60), 10);
  EXPECT_EQ(DrawWith(2, 100), 12);
  owned = {12};
  EXPECT_EQ(DrawWith(2, 60), -1);
  owned.clear();
  EXPECT_EQ(DrawWith(2, 0), -1);
}

TEST_F(RandomTables, MissingOrCyclicSubTablesLogAndDrawNothing) {
  testing_support::ExpectLoggedError("draws from table 99, which does not exist");
  EXPECT_EQ(DrawWith(3, 0), -1);
  testing_support::ExpectLoggedError("leads back to table 4");
  EXPECT_EQ(DrawWith(4, 0), -1);
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
}

TEST_F(RandomTables, TheGameGeneratorDrawsInProportionToWeight) {
  engine::random::Seed(7);
  std::map<int, int> counts;
  for (int i = 0; i < 2000; ++i) ++counts[Table(1).DoRandom()->contentId];
  EXPECT_NEAR(counts[11], 200, 60);
  EXPECT_EQ(counts[10] + counts[11], 2000);
}

}  // namespace

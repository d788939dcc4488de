/*
 * Writes a small layer table as test content, sets the player's stat through the stat source and
 * checks which layer the helper then holds as active. The fixture's ActiveAt does both steps at
 * once, and the later tests read that shared state back through the feature functions and a quest
 * asset. The stat source has to be set before UpdateActiveLayer, because the active layer is
 * whatever the last update worked out. The remaining tests cover copying records into layer
 * entries, editing groups from a stat and finding reward lists by layer id.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/data/layers/feature_layers.h"
#include "framework/data/layers/layer_asset.h"
#include "framework/data/layers/layer_factory.h"
#include "framework/data/layers/layer_helper.h"
#include "framework/data/unlock/user_stat_source.h"
#include "framework/framework_test.h"

namespace test_layers {

using orvix::LayerAsset;
using orvix::LayerHelper;
using orvix::StatValue;

// Group 60 has thresholds 0, 10, 20; group 61 has 5, 10; group 62 is authored out of order, 20 then 10.
constexpr const char* kLayers = R"({"groups": [{"id": 60, "statId": 60}, {"id": 61, "statId": 61},
                                             {"id": 62, "statId": 62}], "datas": [
  {"id": 6500, "groupId": 60, "requireValue": 0},
  {"id": 6510, "groupId": 60, "requireValue": 10,
   "questGroups": [{"groupId": 4001, "quests": [{"questId": 1, "reward": {"id": 6601}}]}],
   "shops": [{"shopId": 2001}]},
  {"id": 6520, "groupId": 60, "requireValue": 20},
  {"id": 6605, "groupId": 61, "requireValue": 5}, {"id": 6610, "groupId": 61, "requireValue": 10},
  {"id": 6720, "groupId": 62, "requireValue": 20}, {"id": 6710, "groupId": 62, "requireValue": 10}]})";

class ContentLayers : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("GameAssets/LayerAsset.json", kLayers);
  }
  // The active layer's id after the stat takes the value; 0 for none.
  int ActiveAt(int statId, StatValue value) {
    // The captures are copies because the source stays installed after this function returns.
    // Stats other than the one asked for read as zero.
    orvix::SetUserStatSource([statId, value](int id) { return id == statId ? value : StatValue(0); });
    // Group and stat ids are equal in the table, so one number serves both for the update and for
    // the lookup.
    LayerHelper::UpdateActiveLayer(statId);
    auto layer = LayerHelper::GetActiveLayer(statId);
    return layer ? layer->id : 0;
  }
};

TEST_F(ContentLayers, TheActiveLayerIsTheLastOneReachedInGroupOrder) {
  struct Case {
    int statId;
    StatValue value;
    int layer;
  };
  // A threshold counts as reached at equality: 20 gives 6520, while 19.9 is not rounded up and
  // stays at 6510. In group 62 a value of 25 reaches both 20 and 10, and the later entry 6710 wins
  // although its threshold is lower.
  for (const Case& c : {Case{60, StatValue(15), 6510}, Case{60, StatValue(20), 6520}, Case{60, StatValue(0), 6500},
                        Case{60, StatValue(19.9f), 6510}, Case{61, StatValue(3), 0}, Case{61, StatValue(10), 6610},
                        Case{62, StatValue(25), 6710}, Case{62, StatValue(15), 6710}}) {
    EXPECT_EQ(ActiveAt(c.statId, c.value), c.layer) << c.statId << " at " << c.value.AsFloat();
  }
  EXPECT_EQ(LayerHelper::GetActiveLayer(63), nullptr) << "a stat never read has no layer";
  // Group 60 still holds 6510 from the 19.9 case, so this shows an update replacing a held layer
  // with none.
  EXPECT_EQ(ActiveAt(60, StatValue(-1)), 0) << "dropping below every threshold clears the layer";
  // Group 61 was last updated at 10. The updates of 62 and 60 since then ran with stat 61 reading
  // zero, yet 6610 stays, so an update changes only the group it names.
  EXPECT_EQ(orvix::ActiveLayerOf(true, 61)->id, 6610) << "features see the helper's layers";
}

TEST_F(ContentLayers, FeaturesReachTheirGroupsLayersWhileTheirSwitchIsOn) {
  struct Case {
    bool layerEnabled;
    int layerGroupId;
    int layer;
  };
  EXPECT_EQ(ActiveAt(60, StatValue(10)), 6510);
  // Layer 6510 belongs to group 60, so asking for it through group 61 finds nothing, and group 61
  // has had no update that could make a layer active. With the switch off, even the right group
  // gives none.
  for (const Case& c : {Case{true, 60, 6510}, Case{true, 61, 0}, Case{false, 60, 0}}) {
    std::shared_ptr<orvix::LayerDetail> found = orvix::LayerOf(c.layerEnabled, c.layerGroupId, 6510);
    EXPECT_EQ(found ? found->id : 0, c.layer) << c.layerEnabled << " " << c.layerGroupId;
    std::shared_ptr<orvix::LayerDetail> active = orvix::ActiveLayerOf(c.layerEnabled, c.layerGroupId);
    EXPECT_EQ(active ? active->id : 0, c.layer) << c.layerEnabled << " " << c.layerGroupId;
  }
  std::shared_ptr<orvix::LayerDetail> layer = orvix::LayerOf(true, 60, 6510);
  // The member pointer tells EntryFor which field to compare. A hit is the list's own shared
  // entry, not a copy.
  EXPECT_EQ(orvix::EntryFor(layer->shops, &orvix::ShopLayer::shopId, 2001), layer->shops.at(0));
  EXPECT_EQ(orvix::EntryFor(layer->shops, &orvix::ShopLayer::shopId, 2002), nullptr);

  WriteContent("GameAssets/QuestAsset.json", R"({"layerGroupId": 60, "layerEnabled": true,
      "groups": [{"id": 4001, "name": "Daily"}], "datas": [{"id": 1, "groupId": 4001}]})");
  orvix::QuestAsset* quests = orvix::QuestAsset::Ins();
  ASSERT_NE(quests, nullptr);
  // Reward 6601 is written only in the layer table, so reaching it proves that the quest asset
  // went through layer 6510.
  EXPECT_EQ(quests->GetQuestGroupLayer(6510, 4001)->FindQuest(1)->reward->id, 6601);
  EXPECT_EQ(quests->GetActiveLayer()->id, 6510);
  // The switch is read at each call, so turning it off hides a layer that is still active in the
  // helper.
  quests->layerEnabled = false;
  EXPECT_EQ(quests->GetActiveLayer(), nullptr);
  EXPECT_EQ(quests->GetLayerById(6510), nullptr);
}

TEST_F(ContentLayers, EntriesMadeFromRecordsHoldCopies) {
  orvix::QuestDetail quest;
  quest.id = 7;
  quest.name = "Win";
  quest.reward->currencies.push_back(std::make_shared<orvix::CurrencyReward>());
  auto layer = orvix::MakeQuestLayer(quest);
  EXPECT_EQ(layer->questId, 7);
  EXPECT_EQ(layer->name, "Win");
  ASSERT_EQ(layer->reward->currencies.size(), 1u);
  EXPECT_NE(layer->reward->id, quest.reward->id);
  // With a shallow copy, this new contentId and the added currency below would show up in the
  // quest record too.
  layer->reward->currencies[0]->contentId = 1005;
  layer->reward->currencies.push_back(std::make_shared<orvix::CurrencyReward>());
  EXPECT_EQ(quest.reward->currencies.size(), 1u);
  EXPECT_EQ(quest.reward->currencies[0]->contentId, -1);

  orvix::ChestDetail chest("Wood");
  chest.content->currencies.push_back(std::make_shared<orvix::CurrencyReward>());
  orvix::ChestLayer chestLayer(chest);
  EXPECT_EQ(chestLayer.chestId, chest.id);
  // Both the bundle and the currency inside it must be new objects. Comparing only the outer
  // pointer would miss a shared inner entry.
  EXPECT_NE(chestLayer.content, chest.content);
  EXPECT_NE(chestLayer.content->currencies[0], chest.content->currencies[0]);

  orvix::BattlePassLevel level(2);
  orvix::BattlePassLevelLayer levelLayer(level);
  EXPECT_EQ(levelLayer.level, 2);
  EXPECT_EQ(levelLayer.premiumReward->name, "Premium Reward");
  EXPECT_NE(levelLayer.premiumReward, level.premiumReward);
}

TEST_F(ContentLayers, GroupsAreMadeFromStatsAndTakeTheirLayersWithThem) {
  LayerAsset& asset = *LayerAsset::Ins();
  // Both edits take a stat pointer, so one loop of member pointers checks them alike. The group
  // count after the loop shows that neither refused call changed the table.
  for (auto edit : {&LayerAsset::CreateGroup, &LayerAsset::DeleteGroup}) {
    try {
      (asset.*edit)(nullptr);
      ADD_FAILURE() << "no stat was accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), "Stat is null");
    }
  }
  EXPECT_EQ(asset.Groups().size(), 3u);

  orvix::StatDefinition stat("Chapter");
  stat.id = 64;
  asset.CreateGroup(&stat);
  auto made = asset.FindGroup(64);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->statId, 64);
  EXPECT_EQ(made->name, "Chapter");

  // The name is still "Chapter", so the group to delete is found by the stat's id. Three of the
  // seven layers belong to group 60, which leaves four.
  stat.id = 60;
  asset.DeleteGroup(&stat);
  EXPECT_EQ(asset.FindGroup(60), nullptr);
  EXPECT_EQ(asset.Layers().size(), 4u);
  EXPECT_EQ(asset.FindLayer(60, 6510), nullptr);
}

TEST_F(ContentLayers, RewardListsAreFoundByLayer) {
  auto first = std::make_shared<orvix::LayerRewardList>();
  first->layerId = 6510;
  first->rewards.push_back(orvix::NewRewardDetail());
  auto second = std::make_shared<orvix::LayerRewardList>();
  second->layerId = 6510;
  std::vector<std::shared_ptr<orvix::LayerRewardList>> lists{first, second};
  // Both lists name layer 6510 and the first one wins. The result points into that list, so it is
  // valid only as long as the list lives.
  EXPECT_EQ(LayerHelper::GetRewards(lists, 6510), &first->rewards);
  EXPECT_EQ(LayerHelper::GetRewards(lists, 6520), nullptr);
}

}  // namespace test_layers

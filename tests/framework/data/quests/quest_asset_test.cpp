/*
 * Checks how quest definitions are read from a small JSON asset and then looked up by quest, group
 * and layer. The fixture writes that content before a test body runs, and most tests reach the
 * loaded asset through Asset(), which turns a failed load into an exception. Tests that need a
 * further asset file write it before they ask for the asset that uses it. The rest cover default
 * values, cloning, and the rule that loading leaves the random sequence where it was.
 */
#include "framework/data/quests/quest_asset.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "framework/data/packages/iap_package_asset.h"
#include "framework/data/rewards/reward_asset.h"
#include "framework/framework_test.h"

namespace test_quests {

using orvix::QuestAsset;

class Quests : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // Group 4001 spells out its settings while 4002 gives just an id and a name, so 4002 shows the
    // defaults. Quest 1 uses the list form "requires", quest 2 the single form "require", and
    // quest 3 has neither and no reward.
    WriteContent("GameAssets/QuestAsset.json", R"({"layerGroupId": 60, "layerEnabled": true,
      "groups": [{"id": 4001, "name": "Daily", "type": "Slot", "pointEnabled": true, "pointRewardOnly": true,
                  "refreshConfig": {"type": "OnTime", "period": {"type": "Week", "duration": 2}, "maxQuest": 3},
                  "pointRewards": [{"point": 30, "reward": {"id": 9, "currencies": [{"contentId": 1001}]}}]},
                 {"id": 4002, "name": "Story"}],
      "datas": [{"id": 1, "groupId": 4001, "useMultiActions": true, "statRequire": {"statId": 40, "value": 5},
                 "requires": {"actions": [{"id": 7}, {"id": 8}], "count": 4}, "point": 10, "slot": 2},
                {"id": 2, "groupId": 4002, "require": {"action": {"id": 7}, "count": 3}, "activeOnCompleteds": [3]},
                {"id": 3, "groupId": 4002, "isNavigation": true, "navigationId": 6001}]})");
  }
  QuestAsset& Asset() {
    QuestAsset* asset = QuestAsset::Ins();
    // A throw is used because gtest's ASSERT macros return without a value and so cannot stand in
    // a function that returns a reference.
    if (!asset) throw std::runtime_error("the quest asset did not load");
    return *asset;
  }
};

TEST_F(Quests, QuestsAndGroupsLoadWithTheirRules) {
  QuestAsset& asset = Asset();
  ASSERT_EQ(asset.Quests().size(), 3u);
  auto daily = asset.FindGroup(4001);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->type, orvix::QuestGroupType::Slot);
  EXPECT_TRUE(daily->refreshConfig.Enabled());
  EXPECT_EQ(daily->refreshConfig.period.type, orvix::PeriodType::Week);
  EXPECT_EQ(daily->refreshConfig.maxQuest, 3);
  EXPECT_TRUE(daily->pointRewardOnly);
  EXPECT_EQ(daily->pointRewards[0]->reward->currencies[0]->contentId, 1001);
  // Group 4002 has no refreshConfig in the JSON, which must read as refreshing switched off.
  EXPECT_FALSE(asset.FindGroup(4002)->refreshConfig.Enabled());
  EXPECT_EQ(asset.FindGroup(4002)->drawMethod, orvix::DrawMethod::Tab);

  auto multi = asset.Find(1);
  EXPECT_TRUE(multi->useMultiActions);
  // The member ends in an underscore because "requires" is a C++20 keyword; the JSON key has no
  // underscore.
  EXPECT_EQ(multi->requires_.actions.size(), 2u);
  EXPECT_EQ(multi->requires_.count, 4);
  EXPECT_EQ(multi->statRequire.statId, 40);
  EXPECT_EQ(asset.Find(2)->require.count, 3);
  EXPECT_EQ(asset.Find(2)->activeOnCompleteds, std::vector<int>{3});
  EXPECT_EQ(asset.FindByGroup(4002).size(), 2u);
  EXPECT_EQ(asset.Find(3)->navigationId, 6001);
  // A quest authored without a reward still has an empty bundle to show.
  ASSERT_NE(asset.Find(3)->reward, nullptr);
  EXPECT_TRUE(asset.Find(3)->reward->Rewards().empty());
}

// Records read from content start from their default constructors, which must not advance the game's sequence.
TEST_F(Quests, LoadingDrawsNothingFromTheGamesRandomSource) {
  // The first number after seed 5 is noted and the seed set again. If loading drew even one
  // number, the last NextUInt() would return the second number of the sequence and differ from
  // expected.
  engine::random::Seed(5);
  const std::uint32_t expected = engine::random::NextUInt();
  engine::random::Seed(5);
  ASSERT_NE(QuestAsset::Ins(), nullptr);
  ASSERT_NE(orvix::IAPPackageAsset::Ins(), nullptr);
  EXPECT_EQ(engine::random::NextUInt(), expected);
  EXPECT_EQ(Asset().Find(3)->reward->id, 0);
}

TEST_F(Quests, NewQuestsCountOneActionAndNoStat) {
  orvix::QuestDetail quest("Win", 4002);
  EXPECT_EQ(quest.groupId, 4002);
  EXPECT_EQ(quest.require.count, 1);
  // A stat id of -1 means that no stat is required.
  EXPECT_EQ(quest.statRequire.statId, -1);
  EXPECT_TRUE(quest.activeOnLoad);
  ASSERT_NE(quest.reward, nullptr);
  EXPECT_EQ(quest.reward->name, "");
  orvix::QuestDetail other("Win", 4002);
  // This compares pointers: two quests built from the same arguments must each own a bundle, or
  // filling one would change the other.
  EXPECT_NE(quest.reward, other.reward);
}

TEST_F(Quests, GroupLayersFollowTheAssetsSwitch) {
  // Layer 9 lists the same quest group, but in a layer group the quests do not read.
  WriteContent("GameAssets/LayerAsset.json", R"({"groups": [{"id": 60, "statId": 60}, {"id": 61, "statId": 61}],
    "datas": [{"id": 8, "groupId": 60, "questGroups": [{"name": "Daily", "groupId": 4001, "quests": [{"questId": 1}]}]},
              {"id": 9, "groupId": 61, "questGroups": [{"name": "Other", "groupId": 4001}]}]})");
  QuestAsset& asset = Asset();
  // Layer 8 sits in layer group 60, the asset's layerGroupId, and lists group 4001, so all the
  // conditions for a match are met.
  std::shared_ptr<orvix::QuestGroupLayer> entry = asset.GetQuestGroupLayer(8, 4001);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->name, "Daily");
  EXPECT_EQ(entry->FindQuest(1), entry->quests.at(0));
  EXPECT_EQ(entry->FindQuest(2), nullptr);
  // Three ways to miss: layer 8 does not list group 4002, layer 9 lists 4001 but sits in layer
  // group 61, and layer 10 does not exist.
  EXPECT_EQ(asset.GetQuestGroupLayer(8, 4002), nullptr);
  EXPECT_EQ(asset.GetQuestGroupLayer(9, 4001), nullptr);
  EXPECT_EQ(asset.GetQuestGroupLayer(10, 4001), nullptr);
  // The same lookup that succeeded above now returns null, so the switch has to be read on the
  // call and not just at load time.
  asset.layerEnabled = false;
  EXPECT_EQ(asset.GetQuestGroupLayer(8, 4001), nullptr);
}

TEST_F(Quests, PointStepsCloneWithAFreshBundle) {
  auto step = Asset().FindGroup(4001)->pointRewards[0];
  // The static cast is unchecked and relies on Clone() making an object of the step's own type.
  auto copy = std::static_pointer_cast<orvix::PointReward>(step->Clone());
  EXPECT_EQ(copy->point, 30);
  ASSERT_NE(copy->reward, nullptr);
  // The bundle is copied in depth: a new object with a new id in place of 9, but with the same
  // currency 1001 inside.
  EXPECT_NE(copy->reward, step->reward);
  EXPECT_NE(copy->reward->id, step->reward->id);
  EXPECT_EQ(copy->reward->currencies[0]->contentId, 1001);
}

TEST_F(Quests, InviteRewardsLoadInOrder) {
  WriteContent("GameAssets/RewardAsset.json", R"({"inviteRewards": [
    {"require": 1, "rewardDetail": {"currencies": [{"contentId": 1001}]}}, {"require": 3}]})");
  orvix::RewardAsset* asset = orvix::RewardAsset::Ins();
  ASSERT_NE(asset, nullptr);
  ASSERT_EQ(asset->inviteRewards.size(), 2u);
  EXPECT_EQ(asset->inviteRewards[0]->rewardDetail->currencies.size(), 1u);
  EXPECT_EQ(asset->inviteRewards[1]->require, 3);
  // The second step has no rewardDetail in the JSON and must still get a bundle, so callers can
  // read it without a null check.
  EXPECT_NE(asset->inviteRewards[1]->rewardDetail, nullptr);
}

}  // namespace test_quests

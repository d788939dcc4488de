/*
 * Runs the unlock content asset against two small JSON files, one with conditions and contents,
 * the other with progress tracks. Conditions compare a stat from a replaceable source with a
 * required value, and contents look up their condition, name and icon by id. Linking then writes
 * content ids into the levels of the separate progress asset, which LevelsListing reads back.
 * Tests change the loaded objects in place, so each relies on the fixture's fresh files.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/data/progress/stat_progress_asset.h"
#include "framework/data/unlock/unlock_content_asset.h"
#include "framework/data/unlock/user_stat_source.h"
#include "framework/framework_test.h"

namespace test_unlock {

using orvix::StatValue;
using orvix::UnlockContentAsset;
using orvix::UnlockContentDetail;
using orvix::UnlockContentType;

class UnlockContent : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The contents cover the odd cases on purpose: 6202 appears twice with different types, 6203
    // points at an id with no feature but has its own icon, and 6204 has type None. Only 6201
    // names a condition.
    WriteContent("GameAssets/UnlockContentAsset.json", R"({
      "groups": [{"id": 7, "name": "Level", "statId": 7}],
      "datas": [{"id": 6101, "name": "Level 5", "displayName": "Reach level 5", "groupId": 7, "statId": 7,
                 "requireValue": 5},
                {"id": 6102, "name": "Level 2", "groupId": 7, "statId": 7, "requireValue": 2}],
      "unlockContents": [
        {"id": 6201, "type": "Feature", "contentId": 3002, "conditionId": 6101},
        {"id": 6202, "type": "Item", "contentId": 3101},
        {"id": 6203, "type": "Feature", "contentId": 777, "icon": "icon_gift"},
        {"id": 6204, "type": "None", "contentId": 3003},
        {"id": 6202, "type": "Feature", "contentId": 3001}]})");
    // Track 7 counts levels directly; track 8 keeps levels and links to the points track 9.
    WriteContent("GameAssets/StatProgressAsset.json", R"({"groups": [
      {"id": 7, "statId": 7, "type": "Active", "progresses": [
         {"id": 1, "groupId": 7, "statValue": 1, "requireValue": 2},
         {"id": 2, "groupId": 7, "statValue": 2, "requireValue": 5}]},
      {"id": 8, "statId": 7, "type": "Passive", "progressId": 9, "linkedProgress": true, "progresses": [
         {"id": 11, "groupId": 8, "statValue": 2, "requireValue": 40},
         {"id": 12, "groupId": 8, "statValue": 5, "requireValue": 90}]},
      {"id": 9, "statId": 9, "type": "Active", "progresses": [
         {"id": 21, "groupId": 9, "requireValue": 40}, {"id": 22, "groupId": 9, "requireValue": 90}]}]})");
  }
  UnlockContentAsset& Asset() {
    UnlockContentAsset* asset = UnlockContentAsset::Ins();
    // Throwing ends the test with a clear message, where returning a reference through a null
    // pointer would be undefined.
    if (!asset) throw std::runtime_error("the unlock content asset did not load");
    return *asset;
  }
  // Ids come back in track order, then level order, with one entry per listing. A content listed
  // twice at a level therefore shows up as a repeated id.
  std::vector<int> LevelsListing(int contentId) {
    std::vector<int> levels;
    for (const auto& track : orvix::StatProgressAsset::Ins()->groups) {
      for (const auto& level : track->progresses) {
        for (int id : level->unlockContentIds) {
          if (id == contentId) levels.push_back(level->id);
        }
      }
    }
    return levels;
  }
};

TEST_F(UnlockContent, AConditionIsMetOnceTheWholeStatReachesItsValue) {
  auto condition = Asset().FindCondition(6101);
  ASSERT_NE(condition, nullptr);
  struct Case {
    StatValue stat;
    bool met;
  };
  // The requirement is 5 and fractions are dropped before comparing: 5.9 counts as 5 and passes,
  // 4.99 counts as 4 and fails. Rounding to nearest would wrongly let 4.99 through.
  for (Case c : {Case{StatValue(5), true}, Case{StatValue(6), true}, Case{StatValue(4), false},
                 Case{StatValue(5.9f), true}, Case{StatValue(4.99f), false}}) {
    // The lambda refers to the loop variable, so it must be replaced before that case is gone. The
    // next pass does this, and the reset after the loop does it for the last case.
    orvix::SetUserStatSource([&c](int statId) { return statId == 7 ? c.stat : StatValue(0); });
    EXPECT_EQ(condition->Satify(), c.met) << c.stat.AsFloat();
  }
  orvix::SetUserStatSource(nullptr);
  EXPECT_FALSE(condition->Satify()) << "without a profile every stat reads 0";
}

TEST_F(UnlockContent, ConditionsAreGroupedByTheirStat) {
  UnlockContentAsset& asset = Asset();
  EXPECT_EQ(asset.StatIds(), std::vector<int>{7});
  EXPECT_EQ(asset.FindConditions(7).size(), 2u);
  // Stat 30 has no conditions. Asking for it still adds the key, which is why StatIds is checked
  // both before and after this query.
  auto none = asset.FindConditions(30);
  EXPECT_TRUE(none.empty());
  none.push_back(asset.FindCondition(6101));
  EXPECT_TRUE(asset.FindConditions(30).empty()) << "the list handed out is a copy";
  EXPECT_EQ(asset.StatIds(), (std::vector<int>{7, 30})) << "the query left an empty entry";
}

TEST_F(UnlockContent, ContentsAreMappedByIdAndARepeatedIdIsRefusedWhole) {
  UnlockContentAsset& asset = Asset();
  // Both entries with id 6202 stay in the list, which is why its size is 5 below, but the lookup
  // by id finds only the later one, a Feature.
  EXPECT_EQ(asset.FindContent(6202)->type, UnlockContentType::Feature) << "the later of two equal ids wins";

  auto again = std::make_shared<UnlockContentDetail>("Again");
  again->id = 6201;
  // The id has to be checked before the list is touched, or a refused content would remain in the
  // list without being reachable by id.
  EXPECT_THROW(asset.AddContent(again), std::invalid_argument);
  EXPECT_EQ(asset.unlockContents.size(), 5u) << "nothing appended";
  EXPECT_NE(asset.FindContent(6201), again);

  // The same object can be used again under a free id because the refused call kept nothing of it.
  again->id = 6205;
  asset.AddContent(again);
  EXPECT_EQ(asset.FindContent(6205), again);
  EXPECT_EQ(asset.unlockContents.back(), again);
  asset.RemoveContent(6205);
  EXPECT_EQ(asset.FindContent(6205), nullptr);
  EXPECT_EQ(asset.unlockContents.size(), 5u);
}

TEST_F(UnlockContent, ContentsShowTheirItemOrFeature) {
  UnlockContentAsset& asset = Asset();
  struct Case {
    int contentId;
    std::string displayName;
    std::string icon;
  };
  // 6201 takes name and icon from feature 3002. 6203 finds no feature 777, so its name is empty
  // while its own icon still shows. 6204 gets its texts through 3003 even though its type is None.
  for (const Case& c : {Case{6201, "Achievement", "icon_medal_gold"}, Case{6203, "", "icon_gift"},
                        Case{6204, "Arena", "feature_season_pass"}}) {
    auto content = asset.FindContent(c.contentId);
    EXPECT_EQ(content->DisplayName(), c.displayName) << c.contentId;
    EXPECT_EQ(content->Icon().name, c.icon) << c.contentId;
    EXPECT_TRUE(content->Template().name.empty()) << c.contentId;
  }
  // The type is left at its default here, and content id 3101 still leads to an item's icon.
  auto item = std::make_shared<UnlockContentDetail>("Panda");
  item->contentId = 3101;
  EXPECT_EQ(item->DisplayName(), "Panda");
  EXPECT_EQ(item->Icon().name, "avatar_panda");

  auto missing = std::make_shared<UnlockContentDetail>("Missing");
  missing->type = UnlockContentType::Feature;
  missing->contentId = 888;
  EXPECT_EQ(missing->DisplayName(), "");
  EXPECT_TRUE(missing->Icon().name.empty());

  EXPECT_EQ(asset.FindContent(6201)->UnlockConditionName(), "Level 5");
  EXPECT_EQ(asset.FindContent(6201)->UnlockConditionDisplayName(), "Reach level 5");
  // 6204 has no conditionId, so both texts fall back to the same fixed words instead of being
  // empty.
  EXPECT_EQ(asset.FindContent(6204)->UnlockConditionName(), "No Condition");
  EXPECT_EQ(asset.FindContent(6204)->UnlockConditionDisplayName(), "No Condition");
}

TEST_F(UnlockContent, LinkingListsAContentAtTheLevelWhereItsConditionIsMet) {
  UnlockContentAsset& asset = Asset();
  auto content = asset.FindContent(6201);
  asset.UpdateLinkedProgress(*content);
  // Linking again must not add a second entry, which LevelsListing would return as a repeated id.
  asset.UpdateLinkedProgress(*content);
  // Track 7 at requireValue 5; track 8 through its level 5 (90 points) on the milestone track.
  EXPECT_EQ(LevelsListing(6201), (std::vector<int>{2, 22}));

  // The level is read while it still shows the content, so the later check proves that its list is
  // renewed and not served from the earlier answer.
  auto shown = orvix::StatProgressAsset::Ins()->FindGroup(7)->Find(2);
  ASSERT_EQ(shown->UnlockContents().size(), 1u);
  // With the requirement lowered to 2, track 7 matches level 1. Track 8 matches its level for stat
  // value 2, whose 40 points lead to level 21 on track 9.
  asset.FindCondition(6101)->requireValue = 2;
  asset.UpdateLinkedProgress(*content);
  EXPECT_EQ(LevelsListing(6201), (std::vector<int>{1, 21}));
  EXPECT_TRUE(shown->UnlockContents().empty()) << "the moved-from level forgets what it showed";

  // With no condition there is no level to list the content at, so linking only removes the old
  // entries.
  content->conditionId = -1;
  asset.UpdateLinkedProgress(*content);
  EXPECT_TRUE(LevelsListing(6201).empty());
}

}  // namespace test_unlock

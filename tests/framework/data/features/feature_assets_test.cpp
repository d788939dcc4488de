/*
 * Tests the chest, arena, wheel, lucky box and achievement data against small JSON files, with a
 * stat-driven layer group that can replace parts of the chests and pass levels. The fixture writes
 * the layer, chest and arena files before any asset is loaded, and tests for other features write
 * their own file before calling Ins. Layer tests then set a fake stat value, have the active layer
 * worked out again and ask the assets what applies. Tests change the loaded assets in place, for
 * instance by turning a switch off, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "framework/data/features/achievement_asset.h"
#include "framework/data/features/arena_asset.h"
#include "framework/data/features/chest_asset.h"
#include "framework/data/features/gatcha_asset.h"
#include "framework/data/layers/layer_asset.h"
#include "framework/data/layers/layer_helper.h"
#include "framework/data/layers/layer_records.h"
#include "framework/data/unlock/user_stat_source.h"
#include "framework/framework_test.h"

namespace test_features {

using orvix::ArenaAsset;
using orvix::BattlePassLevel;
using orvix::ChestAsset;
using orvix::LayerHelper;

// The stat that layer group 50 reads, matching the statId in kLayers.
constexpr int kLayerStat = 50;

// Layer 6501 (from 0) replaces chest 6401 and pass level 2; layer 6502 (from 10) takes its pass levels from
// 6501; layer 6503 (from 20) links to a layer that does not exist.
constexpr const char* kLayers = R"({"groups": [{"id": 50, "statId": 50}], "datas": [
  {"id": 6501, "groupId": 50, "requireValue": 0,
   "chests": [{"chestId": 6401, "content": {"currencies": [{"contentId": 1002}]}},
              {"chestId": 6402, "content": {"currencies": [{"contentId": 1002}]}}],
   "battlePassLevels": [{"level": 2, "reward": {"id": 6611, "name": "Layered"}}]},
  {"id": 6502, "groupId": 50, "requireValue": 10, "arenaLinkedLayer": 6501},
  {"id": 6503, "groupId": 50, "requireValue": 20, "arenaLinkedLayer": 6999}]})";

// Both assets turn layers on for group 50, but of the two chests only 6401 takes them; 6402 leaves
// its own switch out. Fields missing from this JSON are used by the tests to check defaults.
class FeatureAssets : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("GameAssets/LayerAsset.json", kLayers);
    WriteContent("GameAssets/ChestAsset.json", R"({"layerEnabled": true, "layerGroupId": 50, "chests": [
      {"id": 6401, "name": "Wood", "layerEnabled": true,
       "content": {"currencies": [{"contentId": 1001, "amount": {"min": 5, "max": 5}}],
                   "items": [{"contentId": 3101, "probability": 0.5}]}},
      {"id": 6402, "name": "Iron", "content": {"currencies": [{"contentId": 1001}]}}]})");
    WriteContent("GameAssets/ArenaAsset.json", R"({"layerEnabled": true, "layerGroupId": 50, "leagueStatId": 51,
      "leagues": [{"name": "Bronze", "league": 1, "statValue": 0}, {"name": "Silver", "league": 2, "statValue": 10}],
      "levels": [{"level": 1, "requireValue": 0}, {"level": 2, "requireValue": 100}],
      "finalLevel": {"level": 3, "requireValue": 300}})");
  }
  // Replaces the stat source, then has the layers of that stat worked out again. The value is
  // captured by copy because the source is called after this method returns. Other stats read as
  // 0. With thresholds 0, 10 and 20, a value of 12 makes layer 6502 active.
  void SetLayerStat(int value) {
    orvix::SetUserStatSource([value](int statId) { return orvix::StatValue(statId == kLayerStat ? value : 0); });
    LayerHelper::UpdateActiveLayer(kLayerStat);
  }
  ChestAsset& Chests() { return *ChestAsset::Ins(); }
  ArenaAsset& Arena() { return *ArenaAsset::Ins(); }
};

TEST_F(FeatureAssets, ChestsTakeTheActiveLayersContentOnlyWhenBothSwitchesAreOn) {
  ASSERT_NE(ChestAsset::Ins(), nullptr);
  auto wood = Chests().Find(6401);
  auto iron = Chests().Find(6402);
  ASSERT_NE(wood, nullptr);
  EXPECT_EQ(Chests().GetActualChestContent(*wood), wood->content) << "no layer is active before the stat is read";

  // Layer 6501 starts at 0, so it becomes active, and its entry for chest 6401 swaps currency 1001
  // for 1002.
  SetLayerStat(0);
  EXPECT_EQ(Chests().GetActualChestContent(*wood)->currencies[0]->contentId, 1002);
  EXPECT_EQ(Chests().GetActualChestContent(*iron), iron->content) << "the chest itself does not take layers";
  // At 10 the active layer is 6502, which lists no chests. Its arena link to 6501 is not followed
  // for chests, so the chest falls back to its own content.
  SetLayerStat(10);
  EXPECT_EQ(Chests().GetActualChestContent(*wood), wood->content) << "the active layer has no entry for it";
  // Makes 6501 active again, so the results below come from the asset's switch being off and not
  // from a layer without an entry.
  SetLayerStat(0);
  Chests().layerEnabled = false;
  EXPECT_EQ(Chests().GetActiveLayer(), nullptr);
  EXPECT_EQ(Chests().GetActualChestContent(*wood), wood->content);
  // A null layer is accepted and gives no entry, so the result of GetActiveLayer can be passed on
  // unchecked.
  EXPECT_EQ(Chests().GetChestLayer(nullptr, *wood), nullptr);
}

TEST_F(FeatureAssets, ChestRecordsAreMadeAndCopiedWhole) {
  orvix::ChestDetail made("Gold");
  EXPECT_EQ(made.displayName, "Gold");
  ASSERT_NE(made.content, nullptr);
  EXPECT_TRUE(made.content->currencies.empty());

  auto content = Chests().Find(6401)->content;
  auto copy = content->Clone();
  ASSERT_EQ(copy->currencies.size(), 1u);
  ASSERT_EQ(copy->items.size(), 1u);
  // The entries must be new objects with equal values; copying only the list of pointers would
  // fail here.
  EXPECT_NE(copy->currencies[0], content->currencies[0]);
  EXPECT_EQ(copy->currencies[0]->amount, content->currencies[0]->amount);
  EXPECT_FLOAT_EQ(copy->items[0]->probability, 0.5f);
  // Writing to the copy must leave the source item at 3101.
  copy->items[0]->contentId = 3102;
  EXPECT_EQ(content->items[0]->contentId, 3101);
}

TEST_F(FeatureAssets, LeaguesAndPassLevelsAreFoundExactly) {
  ArenaAsset& arena = Arena();
  // The final level counts towards the maximum: the list ends at 2, the final level is 3, and the
  // result is 3.
  EXPECT_EQ(arena.MaxLevel(), 3);
  EXPECT_EQ(arena.FindLeague(2)->name, "Silver");
  // Leagues are matched on their exact stat value, not on the range they start. Of the values 0
  // and 10, 10 finds Silver while 5 finds nothing.
  EXPECT_EQ(arena.FindLeagueByStatValue(10)->name, "Silver");
  EXPECT_EQ(arena.FindLeagueByStatValue(5), nullptr) << "a value between two leagues";
  EXPECT_EQ(arena.FindLevel(2)->requireValue, 100);
  EXPECT_EQ(arena.FindLevel(3), nullptr) << "the final level is not searched";
  // The arena JSON gives no season duration, so 30 is the default.
  EXPECT_EQ(arena.seasonDuration, 30);
}

TEST_F(FeatureAssets, PassLevelOverridesFollowTheArenaLinkOnce) {
  ArenaAsset& arena = Arena();
  // Asks the arena afresh on each call, because GetLayerById depends on the arena's layer switch,
  // which is turned off further down.
  auto layers = [&arena](int id) { return arena.GetLayerById(id); };
  ASSERT_NE(layers(6501), nullptr);
  EXPECT_EQ(arena.GetLevelLayer(layers(6501), 2)->reward->id, 6611);
  // The layer overrides level 2 only; a level without an entry gives null, and the arena's own
  // level is not substituted.
  EXPECT_EQ(arena.GetLevelLayer(layers(6501), 1), nullptr);
  EXPECT_EQ(arena.GetLevelLayer(layers(6502), 2)->reward->id, 6611) << "taken from the linked layer";
  EXPECT_EQ(arena.GetLevelLayer(layers(6503), 2), nullptr) << "the linked layer is missing";
  EXPECT_EQ(arena.GetLevelLayer(nullptr, 2), nullptr);

  // 12 lies between the thresholds 10 and 20, so the highest threshold reached, that of 6502,
  // decides.
  SetLayerStat(12);
  EXPECT_EQ(arena.GetActiveLayer()->id, 6502);
  arena.layerEnabled = false;
  EXPECT_EQ(arena.GetActiveLayer(), nullptr);
  EXPECT_EQ(layers(6501), nullptr);
  // Fetches the layer from the layer asset itself, past the arena's switch. GetLevelLayer still
  // gives null, so it checks the switch on its own and does not rely on the caller's layer having
  // come from the arena.
  EXPECT_EQ(arena.GetLevelLayer(orvix::LayerAsset::Ins()->FindLayer(50, 6501), 2), nullptr);
}

TEST_F(FeatureAssets, PassLevelsCopyTheirBundlesUnderNewIds) {
  BattlePassLevel level(4);
  EXPECT_EQ(level.ToString(), "Level 4");
  EXPECT_EQ(level.reward->name, "Reward");
  EXPECT_EQ(level.premiumReward->name, "Premium Reward");
  level.requireValue = 400;
  // One currency is added so that the copy can be seen to carry the bundle's contents and not just
  // its name.
  level.reward->currencies.push_back(std::make_shared<orvix::CurrencyReward>());
  auto copy = level.Clone();
  EXPECT_EQ(copy->level, 4);
  EXPECT_EQ(copy->requireValue, 400);
  EXPECT_NE(copy->reward, level.reward);
  // A copied bundle gets an id of its own, so the two rewards can be told apart although their
  // contents match.
  EXPECT_NE(copy->reward->id, level.reward->id);
  EXPECT_EQ(copy->reward->currencies.size(), 1u);
  EXPECT_EQ(copy->premiumReward->name, "Premium Reward");

  orvix::BattlePassSeason season("Spring");
  // A season without levels reports -1 as its maximum, and looking up -1 finds nothing, so the
  // marker cannot be mistaken for a real level.
  EXPECT_EQ(season.MaxLevel(), -1);
  EXPECT_EQ(season.FindLevel(-1), nullptr);

  orvix::ProgressDetail step("Gold");
  // Set apart from the name so the league is seen to take both fields from the step, not one of
  // them twice.
  step.displayName = "TXT_GOLD";
  step.statValue = 3;
  orvix::LeagueDetail league(step);
  EXPECT_EQ(league.name, "Gold");
  EXPECT_EQ(league.displayName, "TXT_GOLD");
  EXPECT_EQ(league.statValue, 3);
  EXPECT_EQ(league.Clone(), nullptr);
}

TEST_F(FeatureAssets, LuckyBoxSetsHoldNineBoxesAndWheelsTheirSlices) {
  // Constructing a set with a name fills it with nine boxes numbered from 1, each with the default
  // weight and a reward already made.
  orvix::LuckyBoxesDetail set("Set");
  ASSERT_EQ(set.boxes.size(), 9u);
  EXPECT_EQ(set.boxes.front()->name, "Box 1");
  EXPECT_EQ(set.boxes.back()->name, "Box 9");
  for (const auto& box : set.boxes) {
    EXPECT_EQ(box->weight, 1000);
    ASSERT_NE(box->reward, nullptr);
  }
  // -1 means that no currency has been chosen yet, although the price already has a default of 10.
  EXPECT_EQ(set.cost.currencyId, -1);
  EXPECT_EQ(set.cost.value, 10);

  // The second slice, the lucky box set and several durations and prices are left incomplete, so
  // the checks below cover defaults as well as loaded values.
  WriteContent("GameAssets/GatchaAsset.json", R"({"spinDuration": 2, "spins": [{"id": 6701, "name": "Wheel",
      "spinItems": [{"id": 6711, "weight": 10, "isBigReward": true}, {"id": 6712}]}],
      "luckyBoxes": [{"id": 6721, "name": "Boxes"}]})");
  orvix::GatchaAsset* gatcha = orvix::GatchaAsset::Ins();
  ASSERT_NE(gatcha, nullptr);
  EXPECT_EQ(gatcha->spinDuration, 2);
  EXPECT_EQ(gatcha->luckyBoxDuration, 4);
  auto wheel = gatcha->FindSpin(6701);
  ASSERT_NE(wheel, nullptr);
  EXPECT_TRUE(wheel->FindSpinItem(6711)->isBigReward);
  // Slice 6712 has no weight in the JSON and gets 1000, while 6711 states its own.
  EXPECT_EQ(wheel->FindSpinItem(6712)->weight, 1000);
  EXPECT_EQ(wheel->FindSpinItem(6713), nullptr);
  EXPECT_FLOAT_EQ(wheel->multiSpinDiscount, 0.8f);
  // The JSON lists no boxes for this set, yet it has nine after loading, so a set read from
  // content starts out filled too.
  EXPECT_EQ(gatcha->FindNineBoxes(6721)->boxes.size(), 9u);
  // 6701 is the wheel's id. Wheels and box sets are searched separately, so it does not match
  // here.
  EXPECT_EQ(gatcha->FindNineBoxes(6701), nullptr);
}

TEST_F(FeatureAssets, AchievementsAreGatheredByGroup) {
  WriteContent("GameAssets/AchievementAsset.json", R"({"groups": [{"id": 6801, "name": "Levels"}], "datas": [
      {"id": 6811, "groupId": 6801, "require": {"statId": 1945832593, "value": 10}},
      {"id": 6812, "groupId": 6801, "removeOnClaimed": false}]})");
  orvix::AchievementAsset* achievements = orvix::AchievementAsset::Ins();
  ASSERT_NE(achievements, nullptr);
  EXPECT_EQ(achievements->Achievements().size(), 2u);
  EXPECT_EQ(achievements->FindByGroup(6801).size(), 2u);
  auto second = achievements->Find(6812);
  EXPECT_FALSE(second->removeOnClaimed);
  // Achievement 6812 has no requirement in the JSON. It gets the default, which names no stat (-1)
  // and asks for a value of 1.
  EXPECT_EQ(second->require.statId, -1);
  EXPECT_EQ(second->require.value, 1);
  // The field is missing from 6811, so this shows that true is the default.
  EXPECT_TRUE(achievements->Find(6811)->removeOnClaimed);

  orvix::AchievementDetail made("Win", 6801);
  EXPECT_EQ(made.groupId, 6801);
  ASSERT_NE(made.reward, nullptr);
}

}  // namespace test_features

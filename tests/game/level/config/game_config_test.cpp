/*
 * Checks the game's tuning records in two states: freshly constructed, with the defaults from
 * code, and read from a GameConfig.json that the test writes itself. The asset is written first
 * and then fetched through GameConfig::Ins(), after which the Find methods look records up by
 * their level, day or tile number. Further checks cover fields left out of the JSON, numbers that
 * no record has and numbers that two records share.
 */
#include "game/level/config/game_config.h"

#include <gtest/gtest.h>

#include <string_view>

#include "game/game_test.h"
#include "game/level/config/game_defines.h"

namespace game {
namespace {

using GameConfigTest = testing_support::GameTest;

// The weekly shop records are named by these keys, and Thursday's carries this spelling.
static_assert(std::string_view(WeekShopDefine::kThursday) == "thurday");

// These values matter beyond new objects: a field that the asset leaves out keeps its default, as
// the next test shows with a level that gives no levelTime.
TEST_F(GameConfigTest, FreshRecordsHaveTheirCodeDefaults) {
  DailyPuzzleConfig puzzle;
  EXPECT_TRUE(puzzle.isRandom);
  EXPECT_EQ(puzzle.levelTime, 300);
  EXPECT_FLOAT_EQ(puzzle.objectScale, 0.8f);
  EXPECT_EQ(puzzle.breakAdsShowCount, 0);

  GameConfig config;
  EXPECT_EQ(config.maxStarAnimAmount, 20);
  EXPECT_FLOAT_EQ(config.starAnimSpeed, 0.5f);
  EXPECT_FLOAT_EQ(config.starAnimSpace, 0.05f);
  EXPECT_EQ(config.outLineWidth, 5);
  EXPECT_EQ(config.hideLineDuration, 1);
  EXPECT_TRUE(config.levelConfigs.empty() && config.dailyPuzzleConfigs.empty() && config.tileConfigs.empty() &&
              config.unlockTileConfigs.empty() && config.fortuneConfigs.empty() && config.avatarConfigs.empty() &&
              config.gemsCollectionConfigs.empty() && config.shopConfigs.empty() && config.bonusConfigs.empty() &&
              config.chestConfigs.empty() && config.carRageStageConfigs.empty());
}

TEST_F(GameConfigTest, TheAssetLoadsItsLevelTileAndMetaRecordsByName) {
  WriteContent("GameAssets/GameConfig.json", R"({
    "levelConfigs": [{"id": 0, "level": 1, "levelTime": 120, "levelDetails": [{"tileID": 7, "amount": 6},
                                                                              {"tileID": -1, "amount": 3, "isHide": true}]},
                     {"id": 1, "level": 2}],
    "dailyPuzzleConfigs": [{"day": 5, "isRandom": false, "objectScale": 1.2}],
    "tileConfigs": [{"tileID": 7, "sprite": "tiles/apple"}, {"tileID": 8}],
    "unlockTileConfigs": [{"level": 10, "tiles": [{"tileID": 8}]}],
    "shopConfigs": [{"name": "thurday", "shopElements": [{"packageId": {"id": 55}}]}],
    "chestConfigs": [{"randomChestType": "Coin", "amount": {"min": 2, "max": 4}, "isRandom": true}],
    "bonusConfigs": [{"name": "rating"}],
    "carRageStageConfigs": [{"id": 0, "retryCost": 90, "botCompleteDurationRange": {"min": 5, "max": 9}}],
    "matchAmount": 3, "itemScaleInBox": 0.6, "refillLifeCost": 900, "isShopActive": true})");

  // The asset must be on disk before this call, since the config read here has to be the one
  // written above.
  GameConfig* config = GameConfig::Ins();
  ASSERT_TRUE(config);
  // The lookup goes by "level", not by "id" or by place in the list: the record with level 1 has
  // id 0, and FindLevel(1) must return its 120 s, not the record with id 1.
  ASSERT_TRUE(config->FindLevel(1));
  EXPECT_EQ(config->FindLevel(1)->levelTime, 120);
  ASSERT_EQ(config->FindLevel(1)->levelDetails.size(), 2u);
  EXPECT_TRUE(config->FindLevel(1)->levelDetails[1]->isHide);
  // The tile number -1 is kept as written; no tile record has to exist for it.
  EXPECT_EQ(config->FindLevel(1)->levelDetails[1]->tileID, -1);
  EXPECT_EQ(config->FindLevel(2)->levelTime, 300);
  // An unknown number gives null, not a default record, so callers have to test the result before
  // they use it.
  EXPECT_FALSE(config->FindLevel(3));
  ASSERT_TRUE(config->FindDailyPuzzle(5));
  EXPECT_FALSE(config->FindDailyPuzzle(5)->isRandom);
  // Both kinds of level share a base class, and the concrete type can be recovered from a base
  // pointer at run time.
  BaseLevelConfig* either = config->FindDailyPuzzle(5);
  EXPECT_TRUE(dynamic_cast<DailyPuzzleConfig*>(either));
  EXPECT_FALSE(dynamic_cast<LevelConfig*>(either));
  EXPECT_EQ(config->FindTile(7)->sprite.name, "tiles/apple");
  EXPECT_FALSE(config->FindTile(9));
  EXPECT_EQ(config->unlockTileConfigs[0]->tiles[0]->tileID, 8);
  EXPECT_EQ(config->shopConfigs[0]->name, "thurday");
  // The package id is an object with an "id" in the JSON and is read by dereferencing the field,
  // here to 55.
  EXPECT_EQ(int(*config->shopConfigs[0]->shopElements[0]->packageId), 55);
  // The enum is written by its name in the asset, and the amount beside it is a range, of which 4
  // is the upper end.
  EXPECT_EQ(config->chestConfigs[0]->randomChestType, RandomChestType::Coin);
  EXPECT_EQ(config->chestConfigs[0]->amount.max, 4);
  EXPECT_EQ(config->carRageStageConfigs[0]->retryCost, 90);
  EXPECT_EQ(config->matchAmount, 3);
  EXPECT_EQ(config->refillLifeCost, 900);
  EXPECT_TRUE(config->isShopActive);
}

// Designers may leave two records with the same number; the first in the list is the one played.
TEST_F(GameConfigTest, TheFirstOfTwoRecordsWithTheSameNumberIsFound) {
  WriteContent("GameAssets/GameConfig.json", R"({
    "levelConfigs": [{"level": 4, "levelTime": 100}, {"level": 4, "levelTime": 200}],
    "dailyPuzzleConfigs": [{"day": 9, "levelTime": 110}, {"day": 9, "levelTime": 220}],
    "tileConfigs": [{"tileID": 3, "sprite": "tiles/first"}, {"tileID": 3, "sprite": "tiles/second"}]})");

  GameConfig* config = GameConfig::Ins();
  ASSERT_TRUE(config);
  // Each pair differs in one field, so the value tells which record was found: 100 is the first
  // record's time, 200 would be the second's.
  EXPECT_EQ(config->FindLevel(4)->levelTime, 100);
  EXPECT_EQ(config->FindDailyPuzzle(9)->levelTime, 110);
  EXPECT_EQ(config->FindTile(3)->sprite.name, "tiles/first");
}

}  // namespace
}  // namespace game

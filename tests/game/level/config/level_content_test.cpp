#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/content_files.h"
#include "engine/core/value.h"
#include "engine/runtime/shared_content.h"
#include "game/game_test.h"
#include "game/level/config/game_config.h"

namespace {

using game::BaseLevelConfig;
using game::GameConfig;

// The player picks about one tile a second; a level leaves this much more for thinking and for the matches.
constexpr float kSpareSeconds = 30;
// A level draws its random kinds from the unlocked ones; it keeps a third of them spare, so no draw runs dry.
constexpr int kSpareKindsShare = 3;

// The points of the first level's lesson that the level scene gives its level controller.
int LessonPointsInTheScene() {
  const engine::Value scene = engine::ParseJson(engine::content::ReadText("scenes/level.json").value_or("{}"));
  const engine::Value* objects = scene.Find("objects");
  if (!objects) return -1;
  for (const engine::Value& object : objects->AsArray()) {
    const engine::Value* components = object.Find("components");
    if (!components) continue;
    for (const engine::Value& component : components->AsArray()) {
      const engine::Value* points = component.Find("lsTutorial1Points");
      if (points) return static_cast<int>(points->AsArray().size());
    }
  }
  return -1;
}

int ItemsOf(const BaseLevelConfig& level) {
  int items = 0;
  for (const auto& detail : level.levelDetails) items += detail->amount;
  return items;
}

// The shipped tuning asset, read over the built atlases so that every tile picture is checked at load.
class LevelContent : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::content::SetRoots({"content", "built"});
    engine::LoadSharedContent();
    config_ = GameConfig::Ins();
    ASSERT_NE(config_, nullptr);
  }

  std::set<int> TileKinds() const {
    std::set<int> kinds;
    for (const auto& tile : config_->tileConfigs) kinds.insert(tile->tileID);
    return kinds;
  }

  // The kinds a normal level of that number may draw for its random entries.
  int UnlockedKinds(int level) const {
    int kinds = 0;
    for (const auto& set : config_->unlockTileConfigs) {
      if (set->level <= level) kinds += static_cast<int>(set->tiles.size());
    }
    return kinds;
  }

  // What makes a level playable to its end: whole triples of distinct kinds, enough kinds to draw, enough time.
  void ExpectWinnable(const BaseLevelConfig& level, int drawableKinds, const std::string& where) const {
    const std::set<int> kinds = TileKinds();
    ASSERT_FALSE(level.levelDetails.empty()) << where;
    std::set<int> fixed;
    for (const auto& detail : level.levelDetails) {
      EXPECT_GT(detail->amount, 0) << where;
      EXPECT_EQ(detail->amount % config_->matchAmount, 0) << where << ": a lone item would be left over";
      if (detail->tileID == -1) continue;
      EXPECT_TRUE(kinds.contains(detail->tileID)) << where << " names tile " << detail->tileID;
      EXPECT_TRUE(fixed.insert(detail->tileID).second) << where << ": tile " << detail->tileID << " twice";
    }
    const int entries = static_cast<int>(level.levelDetails.size());
    EXPECT_LE(entries * kSpareKindsShare, drawableKinds * (kSpareKindsShare - 1))
        << where << ": " << entries << " entries for " << drawableKinds << " kinds";
    EXPECT_GE(level.levelTime, static_cast<float>(ItemsOf(level)) + kSpareSeconds) << where;
  }

  GameConfig* config_ = nullptr;
};

TEST_F(LevelContent, TheTuningNumbersKeepTheirRules) {
  EXPECT_EQ(config_->matchAmount, 3);
  EXPECT_EQ(config_->timeUpCost, config_->outOfBoxCost);
  std::multiset<int> unlocks = {config_->throwOutUnlockLevel, config_->hintUnlockLevel, config_->freezeUnlockLevel,
                                config_->shuffleUnlockLevel};
  EXPECT_EQ(unlocks, (std::multiset<int>{3, 5, 7, 9}));
  // The level-3 lesson is the throw-out.
  EXPECT_EQ(config_->throwOutUnlockLevel, 3);
  EXPECT_LE(config_->startLevelRepeat, static_cast<int>(config_->levelConfigs.size()));
}

TEST_F(LevelContent, TileKindsAreManyAndDistinctEachInOneThemedSet) {
  EXPECT_GE(config_->tileConfigs.size(), 60u);
  std::set<int> ids;
  std::set<std::string> pictures;
  for (const auto& tile : config_->tileConfigs) {
    EXPECT_TRUE(ids.insert(tile->tileID).second) << "tile id twice: " << tile->tileID;
    EXPECT_FALSE(tile->sprite.name.empty()) << tile->tileID;
    EXPECT_TRUE(pictures.insert(tile->sprite.name).second) << "picture twice: " << tile->sprite.name;
  }
  std::map<int, int> setsOfTile;
  std::set<int> setLevels;
  for (const auto& set : config_->unlockTileConfigs) {
    EXPECT_TRUE(setLevels.insert(set->level).second) << set->name << " unlocks with another set";
    EXPECT_GE(set->tiles.size(), 6u) << set->name;
    for (const auto& element : set->tiles) ++setsOfTile[element->tileID];
  }
  ASSERT_FALSE(setLevels.empty());
  EXPECT_EQ(*setLevels.begin(), 1) << "a first level needs tiles";
  for (int id : ids) EXPECT_EQ(setsOfTile[id], 1) << "tile " << id << " is not in exactly one set";
  for (const auto& [id, count] : setsOfTile) EXPECT_TRUE(ids.contains(id)) << "a set names tile " << id;
}

TEST_F(LevelContent, EveryLevelFrom1To100IsThereOnceAndWinnable) {
  std::map<int, int> records;
  for (const auto& level : config_->levelConfigs) {
    ++records[level->level];
    ExpectWinnable(*level, UnlockedKinds(level->level), level->name);
  }
  for (int number = 1; number <= 100; ++number) EXPECT_EQ(records[number], 1) << "level " << number;
}

TEST_F(LevelContent, ThirtyOneDailyPuzzlesOneADayAndWinnable) {
  std::map<int, int> days;
  for (const auto& puzzle : config_->dailyPuzzleConfigs) {
    ++days[puzzle->day];
    // A random day plays a normal level from 50 to 100 instead, which the levels' own check covers.
    if (!puzzle->isRandom) ExpectWinnable(*puzzle, static_cast<int>(config_->tileConfigs.size()), puzzle->name);
  }
  EXPECT_EQ(config_->dailyPuzzleConfigs.size(), 31u);
  for (int day = 1; day <= 31; ++day) EXPECT_EQ(days[day], 1) << "day " << day;
}

TEST_F(LevelContent, TheCurveStartsGentleClimbsByTensAndFitsTheLessons) {
  std::map<int, int> items;
  for (const auto& level : config_->levelConfigs) items[level->level] = ItemsOf(*level);
  // Level 1 lays one item on each point of its lesson; the level-3 lesson fills the tray from its 24th item.
  EXPECT_EQ(items[1], LessonPointsInTheScene());
  EXPECT_GE(items[3], 24);
  for (int number = 2; number <= 10; ++number) EXPECT_LE(items[number], items[number - 1] + 21) << number;
  int largest = 0;
  double previousTen = 0;
  int reliefs = 0;
  for (int ten = 0; ten < 10; ++ten) {
    double sum = 0;
    for (int number = ten * 10 + 1; number <= ten * 10 + 10; ++number) {
      sum += items[number];
      largest = std::max(largest, items[number]);
      if (number > 1 && items[number] < items[number - 1] * 0.85) ++reliefs;
    }
    EXPECT_GT(sum / 10, previousTen) << "levels " << ten * 10 + 1 << " to " << ten * 10 + 10;
    previousTen = sum / 10;
  }
  EXPECT_GE(largest, 180);
  EXPECT_LE(largest, 225);
  EXPECT_GE(reliefs, 10) << "a hard level is followed by an easier one now and then";
}

}  // namespace

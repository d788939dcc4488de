/*
 * Checks how the manager turns the tuning, the remote texts and the save data into a level: which
 * record is played, how long it lasts, and which items are made in what order. Most tests load a
 * tuning, set the player's level, let InitGameLevel choose the record and, where items matter, let
 * LoadAndInstOj make them. Tests of lives, play counts and leftovers go through EnterLevel, which
 * does the whole entry. The daily puzzle mode is set through static calls and would outlast a
 * test, so whoever turns it on turns it off again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/core/time.h"
#include "framework/online/timers/synchronizable_time.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"
#include "level_fixture.h"
#include "logged_errors.h"

namespace {

using game::GameConfig;
using game::LevelConfig;

// Builds the JSON list of records 1 to count, each with one random entry of three items. The time
// is 100 plus the record's number, so it tells which record was used: 157 means record 57.
std::string Levels(int count) {
  std::string levels = "[";
  for (int level = 1; level <= count; ++level) {
    if (level > 1) levels += ",";
    levels += level_test::Level(level, {{-1, 3}}, 100 + static_cast<float>(level));
  }
  return levels + "]";
}

class BuildTest : public level_test::LevelTest {
 protected:
  // The manager holds its config through a base type, and the cast tells what is behind it.
  // Anything but a LevelConfig, a null pointer included, gives -1, which no record has as its
  // level.
  int Chosen() {
    auto* record = dynamic_cast<LevelConfig*>(Manager().levelConfig.get());
    return record ? record->level : -1;
  }
  // The player's level has to be set before InitGameLevel, which chooses the record by it.
  int ChooseFor(int playerLevel) {
    game::UserProperty::SetLevel(playerLevel);
    Manager().InitGameLevel(false);
    return Chosen();
  }
};

TEST_F(BuildTest, AtTheStartTheTrayTakesTheDepthOfItsPoint) {
  std::ifstream written(contentDir_ / "scenes/level_test.json");
  std::string scene((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  const std::string point = R"({"name": "BoxPoint", "position": [0, 0, 0]})";
  // The point is looked up character for character, so this stops the test if the scene is ever
  // written in another format. The change must reach the file before LoadLevel reads it. Of the
  // new position (3, 4, 2) the tray takes over the 2 alone, and its x and y stay 0.
  ASSERT_NE(scene.find(point), std::string::npos);
  scene.replace(scene.find(point), point.size(), R"({"name": "BoxPoint", "position": [3, 4, 2]})");
  WriteContent("scenes/level_test.json", scene);
  LoadLevel(level_test::Tuning());
  EXPECT_EQ(Manager().boxContainer->Position(), glm::vec3(0, 0, 2));
}

TEST_F(BuildTest, PastTheLastRecordTheLevelsRepeatATailOfTheList) {
  LoadLevel(level_test::Tuning(Levels(100), R"(, "startLevelRepeat": 51)"));
  struct Case {
    int player, played;
  };
  // Records 51 to 100 form a cycle of 50. Player level 101 is the first past the end and plays 51,
  // level 150 plays 100, and level 151 is back at 51.
  for (const Case& c : {Case{1, 1}, Case{100, 100}, Case{101, 51}, Case{149, 99}, Case{150, 100}, Case{151, 51}}) {
    EXPECT_EQ(ChooseFor(c.player), c.played) << c.player;
  }
  // A repeat start past the list repeats its second half.
  GameConfig::Ins()->levelConfigs.resize(10);
  // A start of 20 lies past the ten records that are left, so the cycle is records 6 to 10: level
  // 11 plays 6 and level 15 plays 10.
  GameConfig::Ins()->startLevelRepeat = 20;
  EXPECT_EQ(ChooseFor(11), 6);
  EXPECT_EQ(ChooseFor(15), 10);
}

TEST_F(BuildTest, RemotePerLevelListsOverrideByPositionAndABadPieceFallsBackToTheRecord) {
  remote_->texts[game::RemoteDefine::kLevelTime] = "90 -1 x 120";
  remote_->texts[game::RemoteDefine::kBreakAdsTime] = "2  5";
  LoadLevel(level_test::Tuning(Levels(4)));
  // The four pieces of the time text belong to levels 1 to 4 by their place. The -1 and the x both
  // leave the record's own time, 102 and 103, and do not shift the 120 away from level 4.
  const float expected[] = {90, 102, 103, 120};
  for (int level = 1; level <= 4; ++level) {
    ChooseFor(level);
    EXPECT_FLOAT_EQ(Manager().time, expected[level - 1]) << level;
  }
  ChooseFor(1);
  EXPECT_EQ(Manager().breakAdsShowCount, 2);
  ChooseFor(2);
  EXPECT_EQ(Manager().breakAdsShowCount, 0) << "the empty piece between two spaces leaves the record's count";
  // The empty piece still takes up a place, so the 5 belongs to level 3 and not to level 2.
  ChooseFor(3);
  EXPECT_EQ(Manager().breakAdsShowCount, 5);
}

TEST_F(BuildTest, ABadLevelSegmentIsDroppedWholeWithItsError) {
  remote_->texts[game::RemoteDefine::kLevelSegment] = "1 2 x";
  // The error has to be announced before the load, because the text is read and the error logged
  // during it.
  testing_support::ExpectLoggedError("LEVEL SEQMENT: Not int found: x");
  LoadLevel(level_test::Tuning(Levels(4), R"(, "startLevelRepeat": 2)"));
  EXPECT_TRUE(Manager().levelSeqment.empty());

  remote_->texts[game::RemoteDefine::kLevelSegment] = "1 2";
  // Calling Start again reads the changed remote text without loading the scene anew.
  Manager().Start();
  EXPECT_EQ(Manager().levelSeqment.size(), 2u);
  // Four records are loaded, so level 3 would have one of its own. With a segment of two it is
  // already past the end and repeats from startLevelRepeat, which is 2.
  EXPECT_EQ(ChooseFor(3), 2) << "the segment's count is the length of the cycle";

  remote_->texts[game::RemoteDefine::kLevelSegment] = "1 9";
  testing_support::ExpectLoggedError("LEVEL SEQMENT: Level out of Maps: 9");
  Manager().Start();
  EXPECT_TRUE(Manager().levelSeqment.empty());
}

TEST_F(BuildTest, ADailyPuzzleWithoutItsDayTakesARecordByTheDayAndARandomOnePlaysANormalLevel) {
  // Twenty-eight puzzles are built, one for each of the days 1 to 28, and only the one of day 5 is
  // marked random.
  std::string puzzles = "[";
  for (int day = 1; day <= 28; ++day) {
    if (day > 1) puzzles += ",";
    puzzles += R"({"id": )" + std::to_string(day) + R"(, "day": )" + std::to_string(day) + R"(, "isRandom": )" +
               (day == 5 ? "true" : "false") + R"(, "levelDetails": [{"tileID": 1, "amount": 3}]})";
  }
  LoadLevel(level_test::Tuning(Levels(60), R"(, "dailyPuzzleConfigs": )" + puzzles + "]"));
  game::DailyPuzzleDefine::SetDPMode(true);
  game::DailyPuzzleDefine::SetDay(engine::DateTime::FromCivil(2026, 1, 31));
  Manager().InitGameLevel(false);
  // Day 31 has no puzzle of its own. Counted round the 28 puzzles it comes to 3, and the puzzle of
  // day 3 stands at index 2.
  EXPECT_EQ(Manager().levelConfig, GameConfig::Ins()->dailyPuzzleConfigs[2]);
  EXPECT_EQ(Manager().breakAdsShowCount, 1);

  game::DailyPuzzleDefine::SetDay(engine::DateTime::FromCivil(2026, 1, 5));
  // On the random day the puzzle's own details are not played. The level set here names the record
  // instead, and its time of 157 confirms it.
  game::DailyPuzzleDefine::SetLevel(57);
  Manager().InitGameLevel(false);
  EXPECT_EQ(Chosen(), 57);
  EXPECT_FLOAT_EQ(Manager().time, 157);
  game::DailyPuzzleDefine::SetDPMode(false);
}

TEST_F(BuildTest, RandomEntriesTakeKindsNotYetInTheLevelAndEveryItemKeepsItsOwnId) {
  LoadLevel(level_test::Tuning("[" + level_test::Level(1, {{1, 3}, {-1, 3}, {-1, 3}, {-1, 3}}) + "]"));
  game::UserProperty::SetLevel(1);
  // The fixed entry already uses kind 1, so two of the random entries get 5 and 2, the other kinds
  // of this pool. The last one finds no new kind and gets 1 again, which makes 3 + 3 = 6 items of
  // it.
  game::UserSaveData::Ins()->poolObjectReferenceInDex = std::vector<int>{5, 1, 2};
  Manager().InitGameLevel(false);
  Manager().LoadAndInstOj(Manager().levelConfig, false);
  ASSERT_EQ(Manager().items.size(), 12u);
  std::set<std::string> ids;
  std::multiset<int> kinds;
  for (const auto& item : Manager().items) {
    ids.insert(item->inGameId);
    kinds.insert(item->id);
  }
  EXPECT_EQ(ids.size(), 12u) << "a kind met again numbers its copies on";
  EXPECT_EQ(kinds.count(2), 3u);
  EXPECT_EQ(kinds.count(5), 3u);
  EXPECT_EQ(kinds.count(1), 6u) << "with every kind taken the search ends where it began";
  EXPECT_EQ(Manager().gameItemClick->lsItem.size(), 12u);
}

TEST_F(BuildTest, ANormalLevelDrawsOnlyUnlockedKindsFromItsPoolAndADailyPuzzleAnyFromItsOwn) {
  const std::string random = R"([{"tileID": -1, "amount": 3}, {"tileID": -1, "amount": 3}])";
  LoadLevel(level_test::Tuning(
      "[" + level_test::Level(1, {{-1, 3}, {-1, 3}}) + "]",
      R"(, "dailyPuzzleConfigs": [{"id": 1, "day": 1, "isRandom": false, "levelDetails": )" + random + "}]"));
  // Only kinds 1 to 3 are open at level 1.
  auto& unlocked = GameConfig::Ins()->unlockTileConfigs.front()->tiles;
  std::erase_if(unlocked, [](const auto& tile) { return tile->tileID > 3; });
  game::UserProperty::SetLevel(1);
  game::UserSaveData::Ins()->poolObjectReferenceInDex = std::vector<int>{5, 4, 2, 6, 3};
  game::UserSaveData::Ins()->poolObjectReferenceDPInDex = std::vector<int>{7, 4, 8, 1};
  game::DailyPuzzleDefine::SetDay(engine::DateTime::FromCivil(2026, 1, 1));
  struct Case {
    bool daily;
    std::multiset<int> kinds;
  };
  // Of the normal pool 5, 4, 2, 6, 3 only 2 and 3 are unlocked, one for each random entry. The
  // daily pool 7, 4, 8, 1 is used without regard to the unlocking, so its first two, 7 and 4, are
  // taken although both are locked.
  const Case cases[] = {{false, {2, 2, 2, 3, 3, 3}}, {true, {4, 4, 4, 7, 7, 7}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.daily ? "daily" : "normal");
    game::DailyPuzzleDefine::SetDPMode(c.daily);
    Manager().InitGameLevel(false);
    Manager().LoadAndInstOj(Manager().levelConfig, false);
    std::multiset<int> kinds;
    for (const auto& item : Manager().items) kinds.insert(item->id);
    EXPECT_EQ(kinds, c.kinds);
  }
  game::DailyPuzzleDefine::SetDPMode(false);
}

TEST_F(BuildTest, EveryEntryCountsItsPlayARestartCountsAgainAndThePipeIsPutBack) {
  LoadLevel(level_test::Tuning("[" + level_test::Level(1, {{1, 3}}) + "]",
                               R"(, "dailyPuzzleConfigs": [{"id": 1, "day": 1, "isRandom": false,
                                     "levelDetails": [{"tileID": 2, "amount": 3}]}])"));
  game::UserProperty::SetLevel(1);
  game::Life::SetValue(5);
  engine::SceneObject& pipe = *Manager().pipe;
  // The pipe is moved out of place first, so the checks can tell what an entry writes. Only z
  // changes in the position, from 3 to 16, and only x and z in the scale, while the rotation is
  // replaced as a whole.
  pipe.SetLocalPosition({1, 2, 3});
  pipe.SetLocalScale({1, 4, 1});
  pipe.SetLocalEulerAngles({0, 90, 0});
  Manager().EnterLevel(false);
  EXPECT_EQ(pipe.LocalPosition(), glm::vec3(1, 2, 16));
  EXPECT_EQ(pipe.LocalScale(), glm::vec3(7, 4, 5));
  EXPECT_LT(glm::distance(pipe.LocalEulerAngles(), glm::vec3(35, 0, 0)), 1e-3f);
  Manager().EnterLevel(true);
  game::DailyPuzzleDefine::SetDPMode(true);
  game::DailyPuzzleDefine::SetDay(engine::DateTime::FromCivil(2026, 3, 17));
  Manager().EnterLevel(false);
  game::DailyPuzzleDefine::SetDPMode(false);
  const game::UserSaveData& save = *game::UserSaveData::Ins();
  auto count = [](const auto& counts, int level) {
    // Both a table that does not exist yet and a level missing from it count as 0.
    const int* found = counts ? counts->Find(level) : nullptr;
    return found ? *found : 0;
  };
  // The restart counts as a play too, so the two normal entries give two plays and one restart.
  // The puzzle's entry goes to its own tables and leaves these as they are.
  EXPECT_EQ(count(save.lvPlayTracking, 1), 2);
  EXPECT_EQ(count(save.lvRestartTracking, 1), 1);
  EXPECT_EQ(count(save.DPPlayTracking, 17), 1) << "a puzzle counts by its day of the month";
  EXPECT_EQ(count(save.DPRestartTracking, 17), 0);
}

TEST_F(BuildTest, HiddenCopiesGoToTheFrontOfTheDropOrder) {
  LoadLevel(level_test::Tuning(R"([{"id": 1, "level": 1, "levelDetails": [{"tileID": 1, "amount": 30},
      {"tileID": 2, "amount": 30, "isHide": true}, {"tileID": 3, "amount": 30}]}])"));
  game::UserProperty::SetLevel(1);
  Manager().InitGameLevel(false);
  Manager().LoadAndInstOj(Manager().levelConfig, false);
  ASSERT_EQ(Manager().items.size(), 90u);
  int hiddenInFront = 0;
  // The hidden entry is the second of three, so its place in the list alone would not bring its
  // copies to the front. On average 24 of the 30 should be found here, and the bound of 18 leaves
  // room for chance.
  for (int i = 0; i < 30; ++i) hiddenInFront += Manager().items[static_cast<std::size_t>(i)]->id == 2 ? 1 : 0;
  // Four in five hidden copies take a place among the hidden ones; the rest go behind them.
  EXPECT_GE(hiddenInFront, 18);
}

TEST_F(BuildTest, TheTutorialLayoutPutsItemsOnItsPointsInEntryOrder) {
  LoadLevel(level_test::Tuning("[" + level_test::Level(1, {{1, 3}, {2, 3}}) + "]"));
  for (int i = 0; i < 6; ++i) {
    engine::SceneObject& point = engine::World::Get().CreateObject("Point" + std::to_string(i));
    point.SetPosition({-4.f + 1.6f * static_cast<float>(i), 0.5f, 1.5f});
    Manager().lsTutorial1Points.emplace_back(point);
  }
  game::UserProperty::SetLevel(1);
  Manager().InitGameLevel(false);
  // The second argument asks for the tutorial layout, which puts each item on the point of the
  // same index. The six points must therefore be in the list before this call. Places 0 to 2 go to
  // the first entry and 3 to 5 to the second.
  Manager().LoadAndInstOj(Manager().levelConfig, true);
  ASSERT_EQ(Manager().items.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const auto& item = Manager().items[static_cast<std::size_t>(i)];
    EXPECT_EQ(item->id, i < 3 ? 1 : 2);
    EXPECT_NEAR(item->Owner().Position().x, -4.f + 1.6f * static_cast<float>(i), 1e-4f);
  }
}

TEST_F(BuildTest, ARestartCostsALifeUnlessLivesAreUnlimitedAndKeepsItsTiles) {
  LoadLevel(level_test::Tuning("[" + level_test::Level(1, {{-1, 3}, {-1, 3}}) + "]"));
  game::UserProperty::SetLevel(1);
  // Five kinds are on offer for two random entries, so a restart that drew afresh could end up
  // with other tiles.
  game::UserSaveData::Ins()->poolObjectReferenceInDex = std::vector<int>{3, 4, 5, 6, 7};
  game::Life::SetValue(5);
  Manager().EnterLevel(false);
  // The kinds are collected in a multiset, so the comparison holds even if the rebuilt items stand
  // in another order.
  std::multiset<int> first;
  for (const auto& item : Manager().items) first.insert(item->id);
  Manager().EnterLevel(true);
  std::multiset<int> again;
  for (const auto& item : Manager().items) again.insert(item->id);
  EXPECT_EQ(first, again);
  // The entry and the restart together cost two of the five lives.
  EXPECT_EQ(game::Life::Value(), 3);

  auto unlimited = std::make_shared<orvix::SynchronizableTime>(11);
  // The protection ends an hour from now, so it covers the restart below and the lives stay at 3.
  unlimited->SetLocalTime(engine::time::Now().AddSeconds(3600));
  game::UserSaveData::Ins()->healthProtectTime = unlimited;
  Manager().EnterLevel(true);
  EXPECT_EQ(game::Life::Value(), 3);
}

TEST_F(BuildTest, ANewEntryCancelsTheOldLevelsStepsSoItsWinIsNotBlocked) {
  LoadLevel(level_test::Tuning("[" + level_test::Level(1, {{1, 3}, {2, 3}}) + "]"));
  game::UserProperty::SetLevel(1);
  game::Life::SetValue(5);
  auto laid = LayOut({1, 1, 1, 2});
  Manager().inGame = true;
  for (int i = 0; i < 3; ++i) laid[static_cast<std::size_t>(i)]->OnPointerClick(false);
  // The three picks have left a match under way, and its star flight is counted in waitForAnim. A
  // win is finished only when that count is back at zero, so one left over from the old level
  // would hold up the win of the new one.
  ASSERT_EQ(Manager().waitForAnim, 1);
  Manager().EnterLevel(false);
  EXPECT_EQ(Manager().waitForAnim, 0);
  EXPECT_FALSE(Manager().inGame);
  // The wait is long enough for the drop to end and for any step left over from the old match to
  // have shown itself.
  Settle(6);
  EXPECT_TRUE(Manager().ReadyToStart()) << "the drop has ended and offered play";
  for (const auto& item : Manager().items) {
    EXPECT_TRUE(item->Owner().ActiveSelf()) << "no late match step of the old level hides a reused item";
    EXPECT_FALSE(item->inBox);
  }
}

}  // namespace

/*
 * Checks the rules of the race on the controller alone, without opening a popup. A test brings the
 * saved record into a state, with SetRace or by writing its fields, calls the controller, and
 * reads the outcome from the same record. Time matters to the bots and to the daily refresh, so
 * those tests move the clock themselves. Where a result must outlast the session, the game is
 * restarted and the record fetched anew.
 */
#include "game/meta/race/car_race_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/time.h"
#include "game/state/user_save_data.h"
#include "race_fixture.h"

namespace game {
namespace {

class CarRaceControllerTest : public race_test::RaceTest {};

TEST_F(CarRaceControllerTest, ANewRaceHasTheDrawnSlotsDistinctBotsAtTheStartAndTheSlowestFirst) {
  Race().CheckRefreshEvent();
  std::set<int> playerSlots;
  // Many runs are needed for the slot check after the loop: with an even draw, the chance that one
  // of five slots never comes up in sixty is below one in 100,000.
  for (int run = 0; run < 60; ++run) {
    Race().GetStageDatas({});
    const auto& cars = *Save().carRacePlayerDatas;
    ASSERT_EQ(cars.size(), 5u);
    std::set<std::string> names;
    std::set<int> slots;
    for (const auto& car : cars) {
      slots.insert(car->index);
      EXPECT_EQ(car->currentRaceTrackPoint, 0);
      EXPECT_EQ(car->lastRaceTrackPoint, 0);
      if (car->isBot) {
        names.insert(car->name);
        EXPECT_TRUE(car->avatarId >= 4 && car->avatarId <= 6) << car->avatarId;
        // These are the bounds of the fixture's first stage record, 60 · 1 to 90 · 1 seconds.
        EXPECT_TRUE(car->levelPlayDuration >= 60 && car->levelPlayDuration <= 90) << car->levelPlayDuration;
      }
    }
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(names.size(), 4u) << "four distinct bot names";
    // The player is last in the list whatever slot was drawn: the slot is in index, not in the
    // list position.
    EXPECT_FALSE(cars.back()->isBot);
    EXPECT_EQ(cars.back()->name, "You");
    // The player is part of this check, so its duration may not exceed that of the fastest bot.
    EXPECT_TRUE(std::ranges::is_sorted(cars, std::greater<>{}, [](const auto& car) { return car->levelPlayDuration; }));
    playerSlots.insert(cars.back()->index);
  }
  EXPECT_EQ(playerSlots.size(), 5u) << "the player's slot is drawn from all five";
  EXPECT_EQ(Save().carRaceStartTime, engine::time::UtcNow());
  EXPECT_FALSE(Save().isCarRacing) << "building a race does not enter it";
}

TEST_F(CarRaceControllerTest, ABotCountsWholePointsOfItsPaceUpToFive) {
  const engine::DateTime start = engine::time::UtcNow();
  Save().carRaceStartTime = start;
  struct Case {
    double seconds;
    int points;
  };
  // At 60 seconds a point, 299 seconds are 4.98 points and count as 4, while 10000 seconds would
  // be 166 and stop at 5.
  for (Case c : {Case{59, 0}, Case{60, 1}, Case{299, 4}, Case{300, 5}, Case{10000, 5}}) {
    SCOPED_TRACE(c.seconds);
    // Moves the clock by what is still missing to c.seconds after the start. From 59 to 60 that is
    // one second, so the cases don't add up.
    SetClock(Now().AddSeconds(c.seconds - engine::time::UtcNow().SecondsSince(start)));
    EXPECT_EQ(Race().GetBotRaceTrackPoint(60), c.points);
  }
}

TEST_F(CarRaceControllerTest, AWonLevelMovesThePlayerOnePointButNeverPastTheFinish) {
  SetRace(1, 2, {0, 0, 0, 0});
  Race().UpdatePlayerCarRage();
  EXPECT_EQ(Race().UserRaceTrackPoint(), 3);
  SetRace(1, 5, {0, 0, 0, 0});
  Race().UpdatePlayerCarRage();
  EXPECT_EQ(Race().UserRaceTrackPoint(), 5);
}

// Stage s reads the record with id s - 1, and the fixture has ids 0 to 2. Stage 2 costs 50 · 2 =
// 100; stage 7 falls back to the last record, 150. Only the upper end is clamped.
TEST_F(CarRaceControllerTest, TheStagePastTheLastRecordIsTheLastAndPrizesGoToTheFirstThreePlaces) {
  Save().currentStageIndex = 2;
  EXPECT_EQ(Race().StageConfig()->retryCost, 100);
  Save().currentStageIndex = 7;
  EXPECT_EQ(Race().StageConfig()->retryCost, 150);
  Save().currentStageIndex = 0;
  EXPECT_EQ(Race().StageConfig(), nullptr) << "no record has the id -1";
  Save().currentStageIndex = 1;
  // The fixture numbers prizes 10 · stage + place, so stage 1 has 11, 12 and 13.
  EXPECT_EQ(Race().GetRewardDetail(1)->id, 11);
  EXPECT_EQ(Race().GetRewardDetail(3)->id, 13);
  EXPECT_EQ(Race().GetRewardDetail(0), nullptr);
  EXPECT_EQ(Race().GetRewardDetail(4), nullptr);
}

TEST_F(CarRaceControllerTest, TheDailyRefreshAbandonsARunningRaceOnceItsDeadlineHasPassed) {
  // The first call sets the deadline to the coming local midnight; a later call compares the clock
  // with it.
  Race().CheckRefreshEvent();
  ASSERT_TRUE(Save().carRaceRefreshTime);
  EXPECT_EQ(Save().carRaceRefreshTime->LocalTime(), engine::DateTime::FromCivil(2026, 3, 3, 0, 0));
  SetRace(3, 4, {2, 0, 0, 0});
  Race().CheckRefreshEvent();
  EXPECT_TRUE(Save().isCarRacing) << "the day is not over";
  EXPECT_EQ(Save().currentStageIndex, 3);

  // One second past the deadline. The refresh must also move the deadline on by a day, or the next
  // call would abandon a race begun since.
  SetClock(engine::DateTime::FromCivil(2026, 3, 3, 0, 0, 1));
  Race().CheckRefreshEvent();
  EXPECT_FALSE(Save().isCarRacing);
  EXPECT_EQ(Save().currentStageIndex, 1);
  EXPECT_TRUE(Save().canPlayNextStage);
  EXPECT_EQ(Save().carRacePlayerDatas->size(), 5u) << "the cars of the race stay";
  EXPECT_EQ(Save().carRaceRefreshTime->LocalTime(), engine::DateTime::FromCivil(2026, 3, 4, 0, 0));
  RestartGame();
  EXPECT_EQ(UserSaveData::Ins()->currentStageIndex, 1) << "saved";
}

TEST_F(CarRaceControllerTest, TheRaceEndsWithTheNextStageOnlyForAWin) {
  int raised = 0;
  Race().OnUpdateRaceStatus.Add([&raised] { ++raised; });
  SetRace(2, 5, {0, 0, 0, 0});
  Race().RacingResultHandler(false);
  EXPECT_EQ(Save().currentStageIndex, 2);
  EXPECT_FALSE(Save().isCarRacing);
  // The loss above has ended the race, so a new one is set up for the win. Both outcomes raise the
  // status event once.
  SetRace(2, 5, {0, 0, 0, 0});
  Race().RacingResultHandler(true);
  EXPECT_EQ(Save().currentStageIndex, 3);
  EXPECT_TRUE(Save().canPlayNextStage);
  EXPECT_EQ(raised, 2);
  RestartGame();
  EXPECT_EQ(UserSaveData::Ins()->currentStageIndex, 3) << "saved";
}

}  // namespace
}  // namespace game

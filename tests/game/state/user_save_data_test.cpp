/*
 * The player's save record is created on first access, changed through its own methods, then
 * dropped and read again by RestartGame to see what reached its file. Creation fills in start
 * values and raises booster stocks; loading repairs pools, missing fields and expired purchases.
 * The record works beside the currencies and the profile stats, which are stored separately, so
 * several tests prepare those before the first call to Ins. The clock, remote values and tile set
 * come from the shared fixture.
 */
#include "game/state/user_save_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/date_time.h"
#include "game/level/config/game_config.h"
#include "game/state/currency_facade.h"
#include "game/state/state_fixture.h"
#include "game/state/user_property.h"

namespace game {
namespace {

using engine::DateTime;

class UserSaveDataTest : public state_test::StateTest {
 protected:
  // Takes its argument by value, so sorting for a comparison never disturbs the order of the live
  // pool.
  static std::vector<int> Sorted(std::vector<int> list) {
    std::ranges::sort(list);
    return list;
  }
};

TEST_F(UserSaveDataTest, ANewRecordStartsWithTheBoostersChestsPoolsAndDeadlinesOfANewPlayer) {
  UserSaveData& record = *UserSaveData::Ins();

  for (double stock : {ThrowOut::Value(), Hint::Value(), Freeze::Value(), Shuffle::Value()}) EXPECT_EQ(stock, 3);
  EXPECT_EQ(record.nextLevelChest, 4);
  EXPECT_EQ(record.lastLogin, DateTime::FromCivil(2026, 3, 2));
  ASSERT_TRUE(record.poolObjectReferenceInDex && record.poolObjectReferenceDPInDex);
  // The pools hold the same five tile ids in an order that is not promised, hence the sorted
  // comparison.
  const std::vector<int> tiles{101, 102, 103, 104, 105};
  EXPECT_EQ(Sorted(*record.poolObjectReferenceInDex), tiles);
  EXPECT_EQ(Sorted(*record.poolObjectReferenceDPInDex), tiles);
  // The deadlines exist from the start but have already run out, so a reader needs no null check
  // and finds no period running. The car race deadline and today's shop, by contrast, stay unset.
  for (const auto* deadline : {&record.coinAdsRewardTime, &record.healthProtectTime, &record.fortunePathTime,
                               &record.leaderboardTime, &record.showSpecialOfferTime, &record.luckyBoxTime}) {
    ASSERT_TRUE(*deadline);
    EXPECT_TRUE(UserSaveData::RunOut(*deadline));
  }
  EXPECT_EQ(record.healthProtectTime->id, 11);
  EXPECT_FALSE(record.carRaceRefreshTime);
  EXPECT_FALSE(record.todayShop);
}

// The booster stock a new record grants is a floor: stock the currencies already hold (restored from the cloud
// while the record's own file was lost, say) is kept.
TEST_F(UserSaveDataTest, ANewRecordRaisesTheBoostersToTheirStartAmountButNeverLowersThem) {
  // Stocks and remote amounts must be in place before the first Ins, because creating the record
  // applies them. Hint holds 10 against a start of 5 and keeps 10; Freeze holds 1 against 2 and
  // rises to 2; ThrowOut has no remote amount and gets the default 3.
  remoteInts_ = {{"init_hint", 5}, {"init_freeze", 2}};
  Hint::SetValue(10);
  Freeze::SetValue(1);

  UserSaveData::Ins();

  EXPECT_EQ(Hint::Value(), 10);
  EXPECT_EQ(Freeze::Value(), 2);
  EXPECT_EQ(ThrowOut::Value(), 3);
}

TEST_F(UserSaveDataTest, StarsAreCappedAtTheStarChestThreshold) {
  struct Case {
    int star, added, remoteCap, expected;
  };
  // A remoteCap of -1 means no remote value, which leaves the default cap of 10. So 8 + 5 = 13 is
  // cut to 10, and 12 + 0 also drops to 10, since the cap applies to the total even when nothing
  // is added. With a remote cap of 5, 3 + 4 = 7 becomes 5.
  for (Case c : {Case{8, 5, -1, 10}, Case{12, 0, -1, 10}, Case{3, 4, -1, 7}, Case{3, 4, 5, 5}}) {
    remoteInts_.clear();
    if (c.remoteCap >= 0) remoteInts_["star_chest_threshold"] = c.remoteCap;
    UserSaveData& record = *UserSaveData::Ins();
    record.star = c.star;
    record.AddStar(c.added);
    EXPECT_EQ(record.star, c.expected) << c.star << " + " << c.added;
  }
  // Moving on to the next star chest spends the stars, and the zero is still there after the
  // restart with no explicit save.
  UserSaveData::Ins()->UpdateNextStarChest();
  RestartGame();
  EXPECT_EQ(UserSaveData::Ins()->star, 0);
}

TEST_F(UserSaveDataTest, TheDailyPuzzleCalendarCountsDaysAndRewardsByMonth) {
  UserSaveData& record = *UserSaveData::Ins();
  record.DPCompleteDay(DateTime::FromCivil(2024, 5, 3), 3);
  record.DPCompleteDay(DateTime::FromCivil(2024, 5, 4), 4);
  // Completing day 3 a second time is counted again: the month's list holds 3, 4 and 3, so the
  // count below is 3, not 2.
  record.DPCompleteDay(DateTime::FromCivil(2024, 5, 3), 3);
  record.DPReceiveReward(DateTime::FromCivil(2024, 5, 20), 1);

  EXPECT_EQ(record.DPGetDaysCompleted(DateTime::FromCivil(2024, 5, 31)), 3);
  // Year and month together form the key, so neither the next month nor May of another year sees
  // these entries.
  EXPECT_EQ(record.DPGetDaysCompleted(DateTime::FromCivil(2024, 6, 1)), 0);
  EXPECT_EQ(record.DPGetDaysCompleted(DateTime::FromCivil(2025, 5, 1)), 0);
  // The date only picks the month; the day looked up is the second argument. That is why 1 May
  // with day 4 is found although day 1 was never completed.
  EXPECT_TRUE(record.DPIsCompletedDay(DateTime::FromCivil(2024, 5, 1), 4));
  EXPECT_FALSE(record.DPIsCompletedDay(DateTime::FromCivil(2024, 5, 1), 5));
  EXPECT_TRUE(record.DPIsReceiveReward(DateTime::FromCivil(2024, 5, 1), 1));
  EXPECT_FALSE(record.DPIsReceiveReward(DateTime::FromCivil(2024, 6, 1), 1));
  EXPECT_EQ(UserSaveData::MonthKey(DateTime::FromCivil(2024, 5, 3)), "2024:5");

  RestartGame();
  EXPECT_EQ(UserSaveData::Ins()->DPGetDaysCompleted(DateTime::FromCivil(2024, 5, 1)), 3);
  EXPECT_EQ((*UserSaveData::Ins()->dailyPuzzleDays).Find("2024:5")->size(), 3u);
}

TEST_F(UserSaveDataTest, TheFirstLoginOfADayCountsTheDaysSinceTheLastOne) {
  UserSaveData::Ins();
  // The record was created on this same date, so even a minute before midnight is not a first
  // login.
  SetClock(DateTime::FromCivil(2026, 3, 2, 23, 59));
  EXPECT_EQ(UserSaveData::Ins()->CheckFirstLoginInDay(), 0);

  // Only 24 hours and 31 minutes have passed, yet the result is 2: calendar dates are compared,
  // not elapsed time. The call also moves lastLogin on, so the repeat returns 0.
  SetClock(DateTime::FromCivil(2026, 3, 4, 0, 30));
  EXPECT_EQ(UserSaveData::Ins()->CheckFirstLoginInDay(), 2);
  EXPECT_EQ(UserSaveData::Ins()->CheckFirstLoginInDay(), 0);
  RestartGame();
  EXPECT_EQ(UserSaveData::Ins()->lastLogin, DateTime::FromCivil(2026, 3, 4));
}

TEST_F(UserSaveDataTest, AttemptCountersReportStartsAndWinsAndOnlyTheDailyPuzzleResetsThem) {
  UserSaveData& record = *UserSaveData::Ins();
  // Each play raises the level's counter and reports the new value, so the third start carries
  // attempt 3. Restarts are counted apart from plays, and a win reports the play counter without
  // raising it.
  for (int i = 0; i < 3; ++i) record.UserTrackingPlay(PlayMode::Normal, 7);
  record.UserTrackingRestart(PlayMode::Normal, 7);
  record.UserTrackingWin(PlayMode::Normal, 7);
  // Level 8 was won without a recorded start; the win still reports attempt 1, and the counter
  // holds 1 afterwards.
  record.UserTrackingWin(PlayMode::Normal, 8);

  auto starts = Sent("level_start");
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(IntOf(*starts[2], "attempt_num"), 3);
  EXPECT_EQ(TextOf(*starts[2], "level_mode"), "normal");
  ASSERT_EQ(Sent("level_restart").size(), 1u);
  EXPECT_EQ(IntOf(*Sent("level_restart")[0], "attempt_num"), 1);
  auto ends = Sent("level_end");
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(IntOf(*ends[0], "attempt_num"), 3);
  EXPECT_EQ(IntOf(*ends[1], "attempt_num"), 1);
  EXPECT_EQ(*record.lvPlayTracking->Find(7), 3);
  EXPECT_EQ(*record.lvPlayTracking->Find(8), 1);

  record.UserTrackingPlay(PlayMode::DailyPuzzle, 12);
  record.UserTrackingPlay(PlayMode::DailyPuzzle, 12);
  record.UserTrackingRestart(PlayMode::DailyPuzzle, 12);
  // The win reports the two plays first and then sets both daily counters to zero. The entries
  // stay in the maps, so Find still returns something to dereference.
  record.UserTrackingWin(PlayMode::DailyPuzzle, 12);
  EXPECT_EQ(IntOf(*Sent("level_end").back(), "attempt_num"), 2);
  EXPECT_EQ(TextOf(*Sent("level_end").back(), "level_mode"), "daily puzzle");
  EXPECT_EQ(*record.DPPlayTracking->Find(12), 0);
  EXPECT_EQ(*record.DPRestartTracking->Find(12), 0);

  RestartGame();
  EXPECT_EQ(*UserSaveData::Ins()->lvPlayTracking->Find(7), 3);
  EXPECT_EQ(*UserSaveData::Ins()->lvRestartTracking->Find(7), 1);
}

TEST_F(UserSaveDataTest, ALoadRebuildsOnlyThePoolsThatNoLongerMatchTheTileCountAndRepairsTheCompletedLevels) {
  UserSaveData::Ins();
  // Four entries no longer match the five tiles, which forces a rebuild of this pool. The daily
  // pool still matches and has to come back in exactly its old order.
  UserSaveData::Ins()->poolObjectReferenceInDex->pop_back();
  std::vector<int> dailyPool = *UserSaveData::Ins()->poolObjectReferenceDPInDex;
  UserSaveData::Ins()->Save();
  // Level 12 with progress 0 is inconsistent; the load sets progress to the level before the
  // current one, 11. The stats need their own save because the record's Save is a separate one.
  UserProperty::SetLevel(12);
  UserProperty::SetProgressLevel(0);
  UserProperty::Save();

  RestartGame();
  UserSaveData& record = *UserSaveData::Ins();
  EXPECT_EQ(Sorted(*record.poolObjectReferenceInDex), (std::vector<int>{101, 102, 103, 104, 105}));
  EXPECT_EQ(*record.poolObjectReferenceDPInDex, dailyPool);
  EXPECT_EQ(UserProperty::ProgressLevel().AsInt(), 11);
}

// Each mode draws its random tiles from its own pool, so a shuffle for one mode leaves the other's order alone.
TEST_F(UserSaveDataTest, ShufflingThePoolOfOneModeLeavesTheOtherAndIsSaved) {
  WriteTuning(30);
  UserSaveData& record = *UserSaveData::Ins();
  for (bool dailyPuzzle : {true, false}) {
    SCOPED_TRACE(dailyPuzzle ? "daily puzzle" : "normal");
    // Both names refer to the live lists in the record, so the copies below are needed to see what
    // the shuffle changed.
    std::vector<int>& chosen = dailyPuzzle ? *record.poolObjectReferenceDPInDex : *record.poolObjectReferenceInDex;
    std::vector<int>& other = dailyPuzzle ? *record.poolObjectReferenceInDex : *record.poolObjectReferenceDPInDex;
    const std::vector<int> chosenBefore = chosen;
    const std::vector<int> otherBefore = other;
    record.ShufflePoolObjects(dailyPuzzle);
    EXPECT_NE(chosen, chosenBefore);
    EXPECT_EQ(Sorted(chosen), Sorted(chosenBefore));
    EXPECT_EQ(other, otherBefore);
  }
  const std::vector<int> normal = *record.poolObjectReferenceInDex;
  const std::vector<int> daily = *record.poolObjectReferenceDPInDex;
  // No Save was called, so the orders found after the restart were stored by the shuffles
  // themselves.
  RestartGame();
  EXPECT_EQ(*UserSaveData::Ins()->poolObjectReferenceInDex, normal);
  EXPECT_EQ(*UserSaveData::Ins()->poolObjectReferenceDPInDex, daily);
}

TEST_F(UserSaveDataTest, AnOlderSaveFileGetsItsMissingListsMapsAndDeadlinesAtLoad) {
  UserSaveData::Ins();
  UserSaveData& old = *UserSaveData::Ins();
  // Emptying these fields before saving imitates a file that lacks them. The load must supply
  // empty lists and maps and a deadline that has already run out, while nextDayTime is left unset.
  old.specialIAPLimits.reset();
  old.lvPlayTracking.reset();
  old.dailyPuzzleRewards.reset();
  old.luckyBoxTime.reset();
  old.fortuneRewarded.reset();
  old.Save();

  RestartGame();
  UserSaveData& record = *UserSaveData::Ins();
  EXPECT_TRUE(record.specialIAPLimits && record.specialIAPLimits->empty());
  EXPECT_TRUE(record.lvPlayTracking && record.lvPlayTracking->Empty());
  EXPECT_TRUE(record.dailyPuzzleRewards);
  EXPECT_TRUE(record.fortuneRewarded);
  ASSERT_TRUE(record.luckyBoxTime);
  EXPECT_TRUE(UserSaveData::RunOut(record.luckyBoxTime));
  EXPECT_FALSE(record.nextDayTime);
}

TEST_F(UserSaveDataTest, TodaysBoughtPackagesAreForgottenOnceTheSpecialOfferPeriodHasRunOut) {
  UserSaveData& record = *UserSaveData::Ins();
  record.specialIAPLimits = std::vector<std::string>{"pack_a"};
  // With the deadline 60 seconds ahead the check keeps the package. At 61 seconds it has passed,
  // and the load clears the list without the test calling the check again.
  record.showSpecialOfferTime->localTime = Now().AddSeconds(60);
  record.CheckSpecialIAPLimit();
  EXPECT_EQ(record.specialIAPLimits->size(), 1u);
  record.Save();

  SetClock(Now().AddSeconds(61));
  RestartGame();
  EXPECT_TRUE(UserSaveData::Ins()->specialIAPLimits->empty());
}

TEST_F(UserSaveDataTest, LeavingDuringALevelLosesTheFortuneStreakAtTheNextCheck) {
  UserSaveData::Ins()->preFortuneStreak = std::vector<int>{0, 2};
  // Entering a level sets the exit flag, and the restart below finds it set although the test
  // never saves the record itself.
  UserSaveData::Ins()->EnterGame();
  UserProperty::SetCurFortuneStreak(4);
  UserProperty::SetMaxFortuneStreak(9);
  UserProperty::Save();
  RestartGame();
  EXPECT_TRUE(UserSaveData::Ins()->inGameOnExit);

  // Finding the flag set counts as a lost streak: the current streak goes from 4 to 0, the maximum
  // from 9 to 3 and the custom one to 6. The flag is then cleared and stored, so the loss is taken
  // once.
  UserSaveData::Ins()->CheckCompleteGameWhenExit();

  EXPECT_FALSE(UserSaveData::Ins()->inGameOnExit);
  EXPECT_EQ(UserProperty::curFortuneStreak().AsInt(), 0);
  EXPECT_EQ(UserProperty::maxFortuneStreak().AsInt(), 3);
  EXPECT_EQ(UserProperty::customFortuneStreak().AsInt(), 6);
  EXPECT_EQ(UserProperty::LastFortuneProgress().AsFloat(), 0.f);
  EXPECT_TRUE(UserSaveData::Ins()->preFortuneStreak->empty());
  RestartGame();
  EXPECT_FALSE(UserSaveData::Ins()->inGameOnExit);
}

TEST_F(UserSaveDataTest, TheLevelChestMovesOnByTheStamp) {
  // A new record has its next chest at level 4, and one step takes it to 8.
  UserSaveData::Ins()->UpdateNextLevelChest();
  RestartGame();
  EXPECT_EQ(UserSaveData::Ins()->nextLevelChest, 8);
}

}  // namespace
}  // namespace game

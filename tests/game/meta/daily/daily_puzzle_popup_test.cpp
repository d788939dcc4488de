/*
 * Opens the daily puzzle calendar in a small scene under a fixed clock and checks what the player
 * sees and can do there. SetUp writes the coin settings and the scene, Finish puts finished days
 * into the save record, and Calendar then opens the popup, which reads that record. Cells turns
 * the grid into a string, so one comparison covers a whole month. The later tests follow a chosen
 * day into the start popup or the lives shop, and a reached chest through its claim. The last one
 * checks the bar's arithmetic without a scene.
 */
#include "game/meta/daily/daily_puzzle_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/meta/daily/ui_daily_puzzle_bar_progress.h"
#include "game/meta/shops/shop_life_popup.h"
#include "game/screens/results/chest_popup.h"
#include "game/screens/results/daily_puzzle_play_popup.h"
#include "game/screens/results/results_fixture.h"
#include "game/state/currency_facade.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

// Today is Tuesday 10 March 2026; March 2026 begins on a Sunday, in the first cell.
class DailyPuzzlePopupTest : public results_test::ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    WriteContent("GameAssets/GameConfig.json",
                 R"({"dailyPuzzleWins3Coins": 30, "dailyPuzzleWins10Coins": 70, "dailyPuzzleWins30Coins": 250})");
    // The restart comes after the settings are written and before the clock is set and the scene
    // loads, so the popup meets both the test's coins and the fixed date.
    RestartWithContent();
    SetClock(engine::DateTime::FromCivil(2026, 3, 10, 9, 0));
    // The registry names the calendar and the three popups it can lead to: the level start, the
    // lives shop and the chest.
    WriteContent("scenes/daily.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
        {"type": "PopupRegistry", "popups": [{"name": "DailyPuzzle", "template": "daily/daily_puzzle"},
                                             {"name": "DailyPuzzlePlay", "template": "results/daily_puzzle_play"},
                                             {"name": "ShopLife", "template": "shops/shop_life"},
                                             {"name": "Chest", "template": "results/chest"}]}]},
      {"name": "Collector", "components": [{"type": "UserdataUpdateHandler"}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("daily"));
    Frame();
  }

  // Runs forty frames after Show, so tests look at a calendar that has had time to open. Days must
  // be finished before this call, because the tests expect the grid to reflect them at once.
  DailyPuzzlePopup& Calendar() {
    engine::Handle<DailyPuzzlePopup> popup(DailyPuzzlePopup::Show());
    EXPECT_TRUE(popup);
    Frame(40);
    return *popup;
  }
  static UserSaveData& Record() { return *UserSaveData::Ins(); }
  // The month is passed as its first day and the day number separately, so one call can finish
  // several days of one month.
  static void Finish(int year, int month, std::vector<int> days) {
    for (int day : days) Record().DPCompleteDay(engine::DateTime::FromCivil(year, month, 1), day);
  }
  // Null counts as not shown, and so does an object whose parent is inactive, since the whole
  // hierarchy is asked.
  static bool Shown(const engine::Component* component) { return component && component->Owner().ActiveInHierarchy(); }
  static bool Shown(const engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }

  // Each cell as a letter: "-" empty, "x" finished, "f" to come, "o" playable, "O" playable and chosen.
  static std::string Cells(const DailyPuzzlePopup& popup) {
    std::string cells;
    for (const auto& cell : popup.days) {
      // The order of the checks matters: a hidden button makes the cell empty whatever its notes
      // say, a finished day wins over one to come, and the selection mark is read just for
      // playable days.
      if (!Shown(cell->button.Get())) {
        cells += '-';
      } else if (Shown(cell->completeNote.Get())) {
        cells += 'x';
      } else if (Shown(cell->futureNote.Get())) {
        cells += 'f';
      } else {
        cells += Shown(cell->selectedNote.Get()) ? 'O' : 'o';
      }
    }
    return cells;
  }
};

TEST_F(DailyPuzzlePopupTest, TheMonthFillsItsCellsFromItsFirstWeekdayAndChoosesTheLastPlayableDay) {
  // Finishing today as well as the 2nd pushes the choice back to the 9th, the latest day that is
  // neither finished nor to come.
  Finish(2026, 3, {2, 10});
  DailyPuzzlePopup& popup = Calendar();
  // The expected string below has 10 + 21 + 11 = 42 letters, one for each cell.
  ASSERT_EQ(popup.days.size(), 42u) << "six rows of seven";
  EXPECT_EQ(Cells(popup),
            "oxooooooOx"             // 1 to 10: today finished, the ninth is the last playable
            "fffffffffffffffffffff"  // 11 to 31
            "-----------");
  EXPECT_EQ(popup.currSelect->day, 9);
  EXPECT_FALSE(Shown(popup.playButton.Get())) << "an earlier day needs an ad";
  EXPECT_EQ(popup.PlayAdsText->term.term, "TXT_MARCH");
  EXPECT_EQ(popup.PlayAdsText->parameters.at("DAY"), "9");
  EXPECT_EQ(popup.label->term.term, "TXT_MARCH_YEAR");
  EXPECT_EQ(popup.label->parameters.at("YEAR"), "2026");
  EXPECT_TRUE(Shown(popup.prevButton.Get()));
  EXPECT_FALSE(Shown(popup.nextButton.Get())) << "no month after this one";
  // March starts in cell 0, so days[n] is day n + 1: days[10] is the 11th and days[1] is the 2nd.
  EXPECT_FALSE(popup.days[10]->button->interactable) << "a day to come takes no tap";
  EXPECT_FALSE(popup.days[1]->button->interactable) << "a finished day takes no tap";

  // Cell 4 is the 5th, so the capital letter moves from the ninth place to the fifth and the 9th
  // becomes an ordinary playable day.
  popup.days[4]->button->Click();
  EXPECT_EQ(Cells(popup).substr(0, 10), "oxooOoooox");
  // Four steps back lead through February, January and December to November 2025. Six empty cells
  // and 30 days make 36, one more than five rows hold, and leave six empty cells at the end.
  for (int month = 0; month < 4; ++month) popup.PreviousMonth();
  Frame(10);
  // November 2025 begins on a Saturday and needs the sixth row.
  EXPECT_EQ(Cells(popup), "------" + std::string(29, 'o') + "O" + "------");
  EXPECT_EQ(popup.label->term.term, "TXT_NOVEMBER_YEAR");
  EXPECT_EQ(popup.label->parameters.at("YEAR"), "2025");
  EXPECT_TRUE(Shown(popup.nextButton.Get()));
  // The whole month is past and unfinished, so its last day is chosen.
  EXPECT_EQ(popup.PlayAdsText->parameters.at("DAY"), "30");
}

TEST_F(DailyPuzzlePopupTest, PagingStopsAtTheFirstMonthAndReturnsToToday) {
  DailyPuzzlePopup& popup = Calendar();
  EXPECT_EQ(popup.currSelect->day, 10);
  EXPECT_TRUE(Shown(popup.playButton.Get())) << "today plays at once";
  EXPECT_FALSE(Shown(popup.playAdsButton.Get()));
  EXPECT_EQ(popup.PlayText->term.term, "TXT_MARCH");
  EXPECT_EQ(popup.PlayText->parameters.at("DAY"), "10");

  // Starting in April 2022 puts the first month one step away, so the test needs no long paging.
  popup.ShowMonth(engine::DateTime::FromCivil(2022, 4, 30));
  popup.PreviousMonth();
  Frame(10);
  EXPECT_EQ(popup.label->term.term, "TXT_MARCH_YEAR");
  EXPECT_FALSE(Shown(popup.prevButton.Get())) << "March 2022 is the first month";
  EXPECT_TRUE(Shown(popup.nextButton.Get()));
  EXPECT_EQ(popup.currSelect->day, 31);

  popup.ShowMonth(engine::DateTime::FromCivil(2026, 2, 28));
  popup.NextMonth();
  Frame(10);
  // The month was entered from 28 February, yet the day is 10: it is taken from the clock, not
  // carried over from the month shown before.
  EXPECT_EQ(popup.today.Day(), 10) << "the current month comes back on today";
  EXPECT_TRUE(Shown(popup.playButton.Get()));
}

TEST_F(DailyPuzzlePopupTest, EveryMonthNamesItsTitleAndItsPlayButton) {
  // From January 2026 the twelve months of 2025 all lie in the past, so it is the ad button's text
  // that names each month.
  SetClock(engine::DateTime::FromCivil(2026, 1, 15, 9, 0));
  DailyPuzzlePopup& popup = Calendar();
  const char* names[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                         "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    popup.ShowMonth(engine::DateTime::FromCivil(2025, month, 1));
    // The title's term has a suffix that the button's lacks: January gives TXT_JANUARY_YEAR and
    // TXT_JANUARY.
    EXPECT_EQ(popup.label->term.term, std::string("TXT_") + names[month - 1] + "_YEAR");
    EXPECT_EQ(popup.PlayAdsText->term.term, std::string("TXT_") + names[month - 1]);
    EXPECT_FALSE(Shown(popup.playButton.Get()));
  }
}

TEST_F(DailyPuzzlePopupTest, EveryDayFinishedLeavesNothingToPlay) {
  Finish(2026, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  DailyPuzzlePopup& popup = Calendar();
  EXPECT_EQ(Cells(popup).substr(0, 10), "xxxxxxxxxx");
  // With no playable day left currSelect is empty, so code that reads it must allow for that.
  EXPECT_FALSE(popup.currSelect);
  EXPECT_FALSE(Shown(popup.playButton.Get()));
  EXPECT_FALSE(Shown(popup.playAdsButton.Get()));
}

TEST_F(DailyPuzzlePopupTest, PlayingCarriesTheChosenDayToTheStartPopupOrTheLivesShop) {
  // Three lives must lead to the start popup and none to the lives shop; the chosen day is stored
  // in both cases.
  for (double lives : {3.0, 0.0}) {
    SCOPED_TRACE(lives);
    Life::SetValue(lives);
    DailyPuzzlePopup& popup = Calendar();
    // The handle is taken before the popup closes, because the plain reference may dangle once the
    // frames have run.
    engine::Handle<engine::SceneObject> calendar(&popup.Owner());
    popup.days[6]->button->Click();
    popup.StartLevel();
    Frame(40);
    EXPECT_EQ(DailyPuzzleDefine::Day(), engine::DateTime::FromCivil(2026, 3, 7));
    EXPECT_GE(DailyPuzzleDefine::Level(), 50);
    EXPECT_LE(DailyPuzzleDefine::Level(), 100);
    // The calendar closes; a closed popup may already be gone.
    EXPECT_FALSE(calendar && Shown(calendar.Get())) << "the calendar closes";
    ShopLifePopup* shop = ShopLifePopup::ins();
    EXPECT_EQ(shop != nullptr, lives == 0);
    EXPECT_EQ(DailyPuzzlePlayPopup::isShow(), lives > 0);
    // Whichever popup opened is closed again, since the second round expects the start popup of
    // the first to be gone.
    if (shop) {
      shop->Hide();
    } else if (auto* start = All<DailyPuzzlePlayPopup>().front()) {
      start->Hide();
    }
    Frame(40);
  }
}

TEST_F(DailyPuzzlePopupTest, AReachedChestWobblesPaysOnceAndStaysOpen) {
  Finish(2026, 3, {1, 2, 3, 4, 5, 6, 7});
  // The 3-day chest is claimed beforehand, so with seven days finished the three chests stand for
  // claimed, claimable and not reached.
  Record().DPReceiveReward(engine::DateTime::FromCivil(2026, 3, 1), 3);
  DailyPuzzlePopup& popup = Calendar();
  UIDailyPuzzleReward& chests = *popup.reward;
  ASSERT_EQ(chests.chests.size(), 3u);
  UIDailyPuzzleRewardSlot& three = *chests.chests[0];
  UIDailyPuzzleRewardSlot& seven = *chests.chests[1];
  UIDailyPuzzleRewardSlot& many = *chests.chests[2];
  EXPECT_TRUE(Shown(three.openChest.Get()) && !Shown(three.closeChest.Get())) << "claimed before";
  EXPECT_TRUE(Shown(seven.closeChest.Get()) && seven.closeChest->interactable);
  EXPECT_FALSE(Shown(seven.dayNote.Get()));
  EXPECT_TRUE(Shown(many.dayNote.Get()) && !many.closeChest->interactable) << "25 days not reached";
  EXPECT_FLOAT_EQ(chests.bar->bar->fillAmount, 0.5f);
  float swing = 0;
  // The largest angle over sixty frames is kept, as a single frame could catch the swing near
  // zero.
  for (int frame = 0; frame < 60; ++frame, Frame()) {
    swing = std::max(swing, std::abs(seven.closeChest->Owner().LocalEulerAngles().z));
  }
  EXPECT_GT(swing, 5.f) << "a claimable chest wobbles";

  seven.closeChest->Click();
  // The click has already claimed 7, and 3 was claimed before the popup opened, so both direct
  // calls must do nothing.
  chests.ClaimReward(7);
  chests.ClaimReward(3);
  Frame();
  EXPECT_EQ(Open<ChestPopup>(), 1) << "a threshold claimed opens no second chest";
  EXPECT_EQ(*Record().dailyPuzzleRewards->Find("2026:3"), (std::vector<int>{3, 7}));
  Frame(20);
  EXPECT_TRUE(Shown(seven.openChest.Get()));
  // The wobble has to end upright, not at the angle it had when the chest was claimed.
  EXPECT_EQ(seven.closeChest->Owner().LocalEulerAngles().z, 0.f);

  RestartGame();
  // Asking with the 31st gives the same answer because claims are kept under year and month, as in
  // the key 2026:3.
  EXPECT_TRUE(Record().DPIsReceiveReward(engine::DateTime::FromCivil(2026, 3, 31), 7)) << "kept across a restart";
}

TEST_F(DailyPuzzlePopupTest, ChestsPayTheRemoteCoinsOfTheirOddlyNamedKeys) {
  EXPECT_EQ(UIDailyPuzzleReward::GetChestReward(3), 30);
  // The threshold and the number in the key differ: 7 days read the setting for 10 wins and 25
  // days the one for 30. Asking for 10 itself gives 0, as it is no threshold.
  EXPECT_EQ(UIDailyPuzzleReward::GetChestReward(7), 70);
  EXPECT_EQ(UIDailyPuzzleReward::GetChestReward(25), 250);
  EXPECT_EQ(UIDailyPuzzleReward::GetChestReward(10), 0);
  remoteInts_ = {{"win_puzzle_3", 35}, {"win_puzzle_10", 75}, {"win_puzzle_30", 255}};
  EXPECT_EQ(UIDailyPuzzleReward::GetChestReward(3), 35);
  EXPECT_EQ(UIDailyPuzzleReward::GetChestReward(7), 75);
  EXPECT_EQ(UIDailyPuzzleReward::GetChestReward(25), 255);
}

TEST(DailyPuzzleBarTest, TheBarRunsStraightBetweenItsThresholds) {
  UIDailyPuzzleBarProgress bar;
  bar.days = {3, 7, 25};
  bar.fillAmount = {0.2f, 0.5f, 1};
  // 5 lies halfway between 3 and 7, so the fill is halfway between 0.2 and 0.5, which is 0.35.
  // Below 3 the line starts from zero, and past 25 it stays at 1.
  const std::pair<int, float> cases[] = {{0, 0},    {2, 0.2f * 2 / 3}, {3, 0.2f}, {5, 0.35f},
                                         {7, 0.5f}, {16, 0.75f},       {25, 1},   {31, 1}};
  for (auto [value, fill] : cases) {
    SCOPED_TRACE(value);
    EXPECT_NEAR(bar.FillAt(value), fill, 1e-6f);
  }
}

}  // namespace
}  // namespace game

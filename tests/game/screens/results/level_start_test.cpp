#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/core/date_time.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/screens/results/daily_puzzle_play_popup.h"
#include "game/screens/results/level_play_popup.h"
#include "game/screens/results/life_rules.h"
#include "game/screens/results/loading_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "results_fixture.h"

namespace game {
namespace {

class LevelStartTest : public results_test::ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    LoadScene();
    UserProperty::SetLoadingDuration(1.f);
    Life::SetValue(3);
  }
  LevelPlayPopup& OpenStart(bool inHome, bool isRestart) {
    LevelPlayPopup* popup = LevelPlayPopup::Show(inHome, isRestart);
    popup->onStartLevel = [this](bool started) { started ? ++starts_ : ++backs_; };
    Seconds(0.5f);
    return *popup;
  }
  int starts_ = 0;
  int backs_ = 0;
};

TEST_F(LevelStartTest, ADoubleTapOnPlayStartsTheLevelOnce) {
  LevelPlayPopup& popup = OpenStart(true, false);
  EXPECT_TRUE(LevelPlayPopup::isShow());
  popup.PlayBtnClick();
  popup.PlayBtnClick();
  popup.OnBackButtonClick();
  Frame();
  EXPECT_EQ(starts_, 1);
  EXPECT_EQ(backs_, 0);
  EXPECT_EQ(Open<LoadingPopup>(), 1);
  EXPECT_TRUE(Save().inGameOnExit) << "the level in progress is marked";
  Seconds(0.5f);
  EXPECT_FALSE(LevelPlayPopup::isShow());
}

TEST_F(LevelStartTest, WithoutALifePlayClosesThePopupAndStartsNothing) {
  Life::SetValue(0);
  ASSERT_TRUE(NoLifeAvailable());
  LevelPlayPopup& popup = OpenStart(false, true);
  popup.PlayBtnClick();
  Seconds(0.5f);
  EXPECT_EQ(starts_, 0);
  EXPECT_EQ(Open<LoadingPopup>(), 0);
  EXPECT_EQ(Open<LevelPlayPopup>(), 0);
}

TEST_F(LevelStartTest, OnlyStartsFromLevelTenCountTowardTheSpecialOffer) {
  struct Case {
    int level;
    bool daily;
    int offers;
  };
  for (const Case& start : {Case{9, false, 0}, Case{10, false, 1}, Case{12, true, 0}}) {
    SCOPED_TRACE(start.level);
    UserProperty::SetLevel(start.level);
    UserProperty::SetSpecialOfferCount(0);
    if (start.daily) {
      DailyPuzzlePlayPopup* popup = DailyPuzzlePlayPopup::Show(true, false);
      Seconds(0.5f);
      popup->PlayBtnClick();
      EXPECT_TRUE(DailyPuzzleDefine::DPMode());
    } else {
      OpenStart(true, false).PlayBtnClick();
      EXPECT_FALSE(DailyPuzzleDefine::DPMode());
    }
    EXPECT_EQ(UserProperty::SpecialOfferCount().AsInt(), start.offers);
    Seconds(2);
  }
}

TEST_F(LevelStartTest, BackingOutOfALevelGoesHomeThroughTheCurtainAndCollectsAfterIt) {
  LevelPlayPopup& popup = OpenStart(false, false);
  popup.OnBackButtonClick();
  popup.OnBackButtonClick();
  EXPECT_EQ(backs_, 1);
  UserdataUpdateHandler* collector = UserdataUpdateHandler::Ins();
  ASSERT_NE(collector, nullptr);
  EXPECT_TRUE(static_cast<bool>(collector->onPlayAnim)) << "armed for the home screen";
  Frame();
  EXPECT_EQ(Open<LoadingPopup>(), 1);
  Seconds(0.9f);
  EXPECT_TRUE(static_cast<bool>(collector->onPlayAnim));
  Seconds(0.6f);
  EXPECT_EQ(Open<LoadingPopup>(), 0);
  EXPECT_FALSE(static_cast<bool>(collector->onPlayAnim)) << "the curtain's hide ran the collection";
}

TEST_F(LevelStartTest, WithoutLoadingTimeNoCurtainOpensAndTheCallbackAndCollectionRunAtOnce) {
  UserProperty::SetLoadingDuration(0.f);
  UserdataUpdateHandler::Ins()->SetAnimAction(0.2f);
  int called = 0;
  EXPECT_EQ(LoadingPopup::Show([&called] { ++called; }), nullptr);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(static_cast<bool>(UserdataUpdateHandler::Ins()->onPlayAnim));
}

TEST_F(LevelStartTest, EveryCurtainClosesWhenItsTimeIsUp) {
  int called = 0;
  LoadingPopup* first = LoadingPopup::Show([&called] { ++called; });
  Seconds(0.3f);
  LoadingPopup::Show([&called] { ++called; });
  EXPECT_EQ(LoadingPopup::Ins(), first);
  Seconds(1.5f);
  EXPECT_EQ(called, 2);
  EXPECT_EQ(Open<LoadingPopup>(), 0);
  EXPECT_EQ(LoadingPopup::Ins(), nullptr);
}

TEST_F(LevelStartTest, TheDailyTitleNamesTheMonthAndTheDay) {
  EXPECT_EQ(DailyPuzzlePlayPopup::MonthTerm(1), "TXT_JANUARY");
  EXPECT_EQ(DailyPuzzlePlayPopup::MonthTerm(11), "TXT_NOVEMBER");
  EXPECT_EQ(DailyPuzzlePlayPopup::MonthTerm(12), "TXT_DECEMBER");
  EXPECT_EQ(DailyPuzzlePlayPopup::MonthTerm(0), "TXT_DECEMBER");
  DailyPuzzleDefine::SetDay(engine::DateTime::FromCivil(2026, 2, 7));
  DailyPuzzlePlayPopup* popup = DailyPuzzlePlayPopup::Show(false, false);
  Seconds(0.5f);
  EXPECT_EQ(popup->levelText->Owner().GetComponent<engine::Text>()->GetText(), "February 07");
  EXPECT_TRUE(popup->bg->ActiveSelf());
  EXPECT_TRUE(DailyPuzzlePlayPopup::isShow());
  EXPECT_FALSE(LevelPlayPopup::isShow());
}

}  // namespace
}  // namespace game

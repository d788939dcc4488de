/*
 * Plays timed levels and checks how BreakAdsController interrupts them with an interstitial ad.
 * Entering a level works out time marks and item marks; a match or the ticking timer that reaches
 * a mark starts a count-down, then a label, then the ad, during which the level timer stands
 * still. Both kinds of mark share one list of flags, so a break started by one is spent for the
 * other. The helpers set the level up in the order the marks depend on, and the tests then step
 * through simulated seconds. The last test checks the count-down's text formatting by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/value_tweens.h"
#include "framework/foundation/scene/tick_interval.h"
#include "game/ads/ads_game_test.h"
#include "game/ads/break_ads_controller.h"
#include "game/ads/ui_inter_ads_count_down.h"
#include "game/level/play/game_broker.h"
#include "game/state/user_property.h"
#include "logged_errors.h"

namespace game {
namespace {

using ads_game_test::Ads;
using ads_game_test::AdsType;

class BreakAdsTest : public ads_game_test::AdsGameTest {
 protected:
  void SetUp() override {
    AdsGameTest::SetUp();
    StartAds();
    // Level 12 clears this threshold of 10 and the player is no VIP, so breaks are allowed unless
    // a test changes one of the two.
    remote->ints["level_show_ads"] = 10;
    UserProperty::SetLevel(12);
    UserProperty::SetVip(0);
    breaks_ = engine::World::Get().FindComponent<BreakAdsController>();
    ASSERT_NE(breaks_, nullptr);
    // An interstitial is loaded up front, so a break that runs its course has an ad to show.
    UnitOf(AdsType::INTERSTITIAL).LoadAd();
  }
  BreakAdsController& Breaks() const { return *breaks_; }
  // A started level of this many seconds and items with n breaks, its timer counting.
  void PlayLevel(float seconds, int itemCount, int breaks) {
    // The break count and the items must be in place before the level is entered, because the
    // marks are worked out from them at that point.
    Level().breakAdsShowCount = breaks;
    SetItems(itemCount);
    EnterReadyLevel(seconds);
    Level().inGame = true;
    Timer().ResumeTimerWith(seconds);
  }
  void SetItems(int count) { Level().items.assign(static_cast<std::size_t>(count), {}); }
  // A match that leaves this many items.
  void MatchLeaving(int count) {
    SetItems(count);
    GameBroker::Notify({"Match"});
  }
  bool Counting() const { return Breaks().BreakPending(); }
  std::string CountDownText() const { return Breaks().countDownText->GetText(); }
  bool BreakLabelShown() const { return Breaks().breakText->Owner().ActiveSelf(); }
  // Reads the pause flag of the timer's tick, so it tells a held timer from a running one without
  // waiting for seconds to pass.
  bool TimerRunning() { return !Timer().timer->GetTickInterval().Paused(); }

  BreakAdsController* breaks_ = nullptr;
};

// With n breaks the level is cut into n + 1 equal parts, and the marks are the amounts left at the
// inner cuts, largest first: 300 s with two breaks gives 200 and 100. In the 301.5 s case a part
// is 75.375 s, cut to 75 before it is multiplied, so the first mark is 225 and not 226. Ten items
// are too few to spread over four parts, and their marks are all 0.
TEST_F(BreakAdsTest, MarksSpreadTheBreaksEvenlyOverTheTimeAndThePile) {
  struct Case {
    float seconds;
    int items;
    int breaks;
    std::vector<int> times;
    std::vector<int> tiles;
  };
  for (const Case& c : {Case{300, 90, 2, {200, 100}, {60, 30}}, Case{300.5f, 90, 1, {150}, {45}},
                        Case{301.5f, 10, 3, {225, 150, 75}, {0, 0, 0}}, Case{120, 90, 0, {}, {}}}) {
    SCOPED_TRACE(c.seconds);
    PlayLevel(c.seconds, c.items, c.breaks);
    EXPECT_EQ(Breaks().timesShowAds, c.times);
    EXPECT_EQ(Breaks().tilesCountWhenShowAds, c.tiles);
    // There is one flag for each mark, and none is set when the level starts.
    EXPECT_EQ(Breaks().showAdsCheck, std::vector<bool>(c.times.size(), false));
  }
}

TEST_F(BreakAdsTest, WithoutBreaksNothingCountsDown) {
  PlayLevel(30, 30, 0);
  // An empty pile is the lowest an item mark could lie, so this would set off any break that
  // existed.
  MatchLeaving(0);
  Seconds(12);
  EXPECT_FALSE(Counting());
  // -1 says that no break is still to come; with no marks the flag list is empty.
  EXPECT_EQ(Breaks().GetFirstFalseIndex(), -1);
}

TEST_F(BreakAdsTest, ItemsNotYetInTheListAreCountedAMomentLater) {
  Level().breakAdsShowCount = 2;
  SetItems(0);
  EnterReadyLevel(300);
  // Entering with an empty list leaves the item marks unset instead of filling them with zeros.
  // They are still missing 0.2 s after the items arrive and present by 0.4 s.
  EXPECT_TRUE(Breaks().tilesCountWhenShowAds.empty());
  SetItems(90);
  Seconds(0.2f);
  EXPECT_TRUE(Breaks().tilesCountWhenShowAds.empty());
  Seconds(0.2f);
  EXPECT_EQ(Breaks().tilesCountWhenShowAds, (std::vector<int>{60, 30}));
}

TEST_F(BreakAdsTest, ABreakCountsDownShowsItsLabelThenHoldsTheTimerThroughTheAd) {
  PlayLevel(300, 90, 2);
  // 63 is one match short of the first mark at 60, and reaching 60 exactly is enough to start the
  // break.
  MatchLeaving(63);
  EXPECT_FALSE(Counting());
  MatchLeaving(60);
  EXPECT_TRUE(Counting());
  EXPECT_TRUE(Level().isAboutToShowAds);
  EXPECT_EQ(CountDownText(), "Ad will appear in 6s");
  // The flag is spent when the count-down starts, long before the ad shows.
  EXPECT_EQ(Breaks().showAdsCheck, (std::vector<bool>{true, false}));
  Seconds(1.1f);
  EXPECT_EQ(CountDownText(), "Ad will appear in 5s");
  // The banner rests at x = -230 off the screen and slides to 230 while a break is announced.
  EXPECT_FLOAT_EQ(Breaks().breakAds->AnchoredPosition().x, 230);

  // The count-down ends on the tick after it shows 0.
  Seconds(6);
  EXPECT_TRUE(BreakLabelShown());
  // The level time runs on through the count-down and the label; it stops when the ad comes about
  // two seconds later.
  EXPECT_TRUE(TimerRunning());
  EXPECT_FALSE(Ads::IsShowing(AdsType::INTERSTITIAL));
  Seconds(2);
  EXPECT_FALSE(TimerRunning());
  EXPECT_TRUE(Ads::IsShowing(AdsType::INTERSTITIAL));
  EXPECT_EQ(Ads::CustomAction(), "default");
  EXPECT_TRUE(Level().notShowSettingPauseApp);
  float held = Timer().Seconds();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Timer().Seconds(), held);
  // The ad unit is neither opened nor closed here, so the break ends by its own clock, about a
  // second after the ad was asked for.
  Seconds(0.6f);
  EXPECT_TRUE(TimerRunning());
  EXPECT_FALSE(Counting());
  EXPECT_FALSE(Level().isAboutToShowAds);
  EXPECT_FALSE(BreakLabelShown());
  EXPECT_FLOAT_EQ(Breaks().breakAds->AnchoredPosition().x, -230);
}

TEST_F(BreakAdsTest, TheTimeTriggerFiresSixSecondsBeforeItsMarkAndSharesTheFlags) {
  // 33 s and two breaks: time marks 22 and 11, so counting starts once 28 whole seconds are left.
  PlayLevel(33, 90, 2);
  // 33 - 28 = 5, so the trigger lies between the checks at 3.9 s and 5.1 s.
  Seconds(3.9f);
  EXPECT_FALSE(Counting());
  Seconds(1.2f);
  EXPECT_TRUE(Counting());
  EXPECT_EQ(Breaks().showAdsCheck, (std::vector<bool>{true, false}));
  // Ten seconds cover the whole break: about seven of count-down, two of label and one of ad. Some
  // 18 s are then left, still above the 11 + 6 = 17 at which the second break would start by time.
  Seconds(10);
  EXPECT_FALSE(Counting());

  // The first break came by time; the item mark of the second one starts it.
  MatchLeaving(60);
  EXPECT_FALSE(Counting());
  MatchLeaving(30);
  EXPECT_TRUE(Counting());
  EXPECT_EQ(Breaks().showAdsCheck, (std::vector<bool>{true, true}));
}

TEST_F(BreakAdsTest, AMarkReachedDuringACountDownStartsItAfresh) {
  PlayLevel(300, 90, 2);
  MatchLeaving(60);
  // After three ticks the text has gone from 6 to 3. The second mark then spends its own flag and
  // puts the text back to 6.
  Seconds(3.1f);
  EXPECT_EQ(CountDownText(), "Ad will appear in 3s");
  MatchLeaving(30);
  EXPECT_EQ(Breaks().showAdsCheck, (std::vector<bool>{true, true}));
  EXPECT_EQ(CountDownText(), "Ad will appear in 6s");
}

TEST_F(BreakAdsTest, AMarkReachedDuringTheBreakLabelAnnouncesTheNextBreakWhichFollowsTheAd) {
  PlayLevel(300, 90, 2);
  MatchLeaving(60);
  // 7.1 s is just past the end of the count-down, so the second mark falls into the two seconds of
  // the label.
  Seconds(7.1f);
  ASSERT_TRUE(BreakLabelShown());
  MatchLeaving(30);
  EXPECT_EQ(Breaks().showAdsCheck, (std::vector<bool>{true, true}));
  Seconds(2);
  ASSERT_TRUE(Ads::IsShowing(AdsType::INTERSTITIAL));
  UnitOf(AdsType::INTERSTITIAL).Open();
  UnitOf(AdsType::INTERSTITIAL).Close();
  // Showing an ad uses the unit up, so it is loaded again for the second break.
  UnitOf(AdsType::INTERSTITIAL).LoadAd();

  // The first break ends; the second keeps counting with its banner out and the shops shut.
  Seconds(1.1f);
  EXPECT_TRUE(TimerRunning());
  EXPECT_TRUE(Counting());
  EXPECT_TRUE(Level().isAboutToShowAds);
  EXPECT_FALSE(BreakLabelShown());
  EXPECT_TRUE(Breaks().countDownText->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(Breaks().breakAds->AnchoredPosition().x, 230);

  // The second count-down began at about 7.1 s and ran on through the first ad, so by 14.2 s its
  // seven seconds are over and its label shows.
  Seconds(4);
  EXPECT_TRUE(BreakLabelShown());
  Seconds(2);
  EXPECT_TRUE(Ads::IsShowing(AdsType::INTERSTITIAL));
  EXPECT_FALSE(TimerRunning());
  Seconds(1.1f);
  EXPECT_FALSE(Counting());
  EXPECT_FALSE(Level().isAboutToShowAds);
  EXPECT_FLOAT_EQ(Breaks().breakAds->AnchoredPosition().x, -230);
}

TEST_F(BreakAdsTest, AFreezeOverTheAdThawsOnAfterItAndTheLastSecondsWarnAgain) {
  struct Case {
    bool frozen;
    float left;
    bool timerRunning;
    const char* warning;
  };
  // The ad comes with under five seconds left: a count that runs on from 13, or one frozen at 4.
  for (const Case& c : {Case{false, 13, true, "TimeOut"}, Case{true, 4, false, "Idle"}}) {
    SCOPED_TRACE(c.frozen);
    PlayLevel(300, 90, 2);
    MatchLeaving(60);
    // Replaces the seconds left while the break is pending. From 13, some 9 s of break leave about
    // 4 when the ad comes, which is inside the final warning.
    Timer().ResumeTimerWith(c.left);
    if (c.frozen) {
      // What the freeze booster does: the count stands while its thaw waits.
      Timer().PauseTick();
      Timer().frozen = true;
      // Sixty seconds outlast the case, so the thaw cannot finish by itself and the checks see
      // just whether it is playing or held.
      Timer().freezeTween = engine::tween::DelayedCall(60, [] {}).InRealTime();
    }
    Seconds(9.2f);
    ASSERT_TRUE(Ads::IsShowing(AdsType::INTERSTITIAL));
    EXPECT_FALSE(TimerRunning());
    if (c.frozen) EXPECT_FALSE(Timer().freezeTween.IsPlaying()) << "the ad holds the thaw too";
    Seconds(1.2f);
    EXPECT_FALSE(Counting());
    EXPECT_EQ(TimerRunning(), c.timerRunning);
    if (c.frozen) EXPECT_TRUE(Timer().freezeTween.IsPlaying());
    EXPECT_EQ(Timer().timeOutAnimator->CurrentState(), c.warning);
    // Clears the freeze and turns the used ad over for a new one, so that nothing is carried into
    // the next case.
    Timer().freezeTween.Kill();
    Timer().frozen = false;
    UnitOf(AdsType::INTERSTITIAL).Open();
    UnitOf(AdsType::INTERSTITIAL).Close();
    UnitOf(AdsType::INTERSTITIAL).LoadAd();
  }
}

TEST_F(BreakAdsTest, VipPlayersAndLowLevelsGetNoBreak) {
  for (int vip : {0, 1}) {
    UserProperty::SetVip(vip);
    // Each case breaks one condition alone: a player without VIP at level 9, under the threshold
    // of 10, and a VIP at level 30, well over it.
    UserProperty::SetLevel(vip == 0 ? 9 : 30);
    PlayLevel(300, 90, 2);
    MatchLeaving(60);
    EXPECT_FALSE(Counting()) << vip;
  }
}

TEST_F(BreakAdsTest, ALevelWonOrLeftDuringTheBreakDropsIt) {
  struct Case {
    const char* name;
    float seconds;  // into the break: counting down, then its label
    bool leave;     // the view hides, as on going home; else the level is won
  };
  for (const Case& c : {Case{"won", 3, false}, Case{"left", 3, true}, Case{"left at the label", 7, true}}) {
    SCOPED_TRACE(c.name);
    // A case that leaves the level hides the view, so it is shown again before the next one plays.
    Breaks().Owner().SetActive(true);
    PlayLevel(300, 90, 2);
    MatchLeaving(60);
    Seconds(c.seconds);
    ASSERT_TRUE(Level().isAboutToShowAds);
    if (c.leave) {
      Breaks().Owner().SetActive(false);
    } else {
      Level().EndGame();
    }
    EXPECT_FALSE(Counting());
    EXPECT_FALSE(Level().isAboutToShowAds) << "the shops and settings open again";
    // Long enough for the ad to have come in each case: from 3 s into the break this reaches 11 s,
    // while an ad is due at about 9 s.
    Seconds(8);
    EXPECT_FALSE(Ads::IsShowing(AdsType::INTERSTITIAL));
    EXPECT_FALSE(BreakLabelShown());
    EXPECT_FLOAT_EQ(Breaks().breakAds->AnchoredPosition().x, -230);
  }
}

TEST_F(BreakAdsTest, ALevelLostBeforeTheAdGetsNoAdAndStaysHeld) {
  PlayLevel(300, 90, 2);
  MatchLeaving(60);
  Seconds(4);
  // The pause falls into the count-down, which still runs out but must neither show the ad nor set
  // the timer going at its end.
  Level().Pause();  // what the failed popup does when it shows
  Seconds(6);
  EXPECT_FALSE(Counting());
  EXPECT_FALSE(Ads::IsShowing(AdsType::INTERSTITIAL));
  EXPECT_FALSE(TimerRunning());
}

TEST_F(BreakAdsTest, TheEndOfABreakLeavesALevelPausedDuringTheAdPaused) {
  PlayLevel(300, 90, 2);
  MatchLeaving(60);
  Seconds(9.2f);
  ASSERT_TRUE(Ads::IsShowing(AdsType::INTERSTITIAL));
  // The timer is now held twice, by the ad and by the pause. The end of the break may lift its own
  // hold but not the other, which waits for Resume().
  Level().Pause();
  Seconds(1);
  EXPECT_FALSE(Counting());
  EXPECT_FALSE(TimerRunning());
  Level().Resume();
  EXPECT_TRUE(TimerRunning());
}

TEST(UIInterAdsCountDownTest, ShowsWholeSecondsAfterThePrefix) {
  UIInterAdsCountDown countDown;
  EXPECT_EQ(countDown.ToTimeFormat(6), "Ad will appear in 6s");
  EXPECT_EQ(countDown.ToTimeFormat(5.2f), "Ad will appear in 5s");
  EXPECT_EQ(countDown.HourFormat(0), "Ad will appear in 0s");
  // Halves go away from zero.
  for (auto [seconds, text] :
       {std::pair{2.5, "3s"}, std::pair{0.5, "1s"}, std::pair{3.5, "4s"}, std::pair{-0.2, "0s"}}) {
    // 2.5 and 0.5 tell this rounding from rounding to the even number, which would give 2 and 0.
    // For -0.2 the text must read 0s, without a minus sign.
    EXPECT_EQ(countDown.HourFormat(seconds), std::string("Ad will appear in ") + text) << seconds;
  }
}

}  // namespace
}  // namespace game

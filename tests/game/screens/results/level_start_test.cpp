/*
 * Follows the ways into and out of a level: the two start popups, the lives shop and the loading
 * curtain. Play with a life marks the level as in progress and opens the curtain. Without one it
 * leads to the lives shop, and a purchase there reopens the fitting start popup. Backing out goes
 * home through the curtain, and the collection armed on UserdataUpdateHandler runs only when that
 * curtain hides. The curtain's time comes from the loading duration, which the fixture sets to one
 * second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/date_time.h"
#include "engine/scene/world.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/meta/shops/shop_life_popup.h"
#include "game/screens/results/daily_puzzle_play_popup.h"
#include "game/screens/results/level_play_popup.h"
#include "game/screens/results/life_rules.h"
#include "game/screens/results/loading_popup.h"
#include "game/screens/results/ui_life_button.h"
#include "game/screens/results/ui_play_button.h"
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
    // The curtain tests are timed against this one second, and 0 would mean no curtain at all.
    // Three lives keep the way to the shop closed until a test sets them to 0.
    UserProperty::SetLoadingDuration(1.f);
    Life::SetValue(3);
  }
  LevelPlayPopup& OpenStart(bool inHome, bool isRestart) {
    LevelPlayPopup* popup = LevelPlayPopup::Show(inHome, isRestart);
    // The callback gets true for a start and false for backing out. Counting the two apart makes a
    // repeated or contradictory tap visible.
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
  // All three taps come before the next frame. The first one settles the outcome, so neither a
  // second start nor a way back may follow.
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

TEST_F(LevelStartTest, TheBoostersToTakeAlongUnlockWithTheLevelAndSayTheyAreComingSoon) {
  GameConfig::Ins()->magnetUnlockLevel = 15;
  GameConfig::Ins()->clockUnlockLevel = 25;
  // Level 20 lies between the two unlock levels, so a single popup shows one open and one locked
  // booster.
  UserProperty::SetLevel(20);
  LevelPlayPopup& popup = OpenStart(true, false);
  engine::SceneObject* magnet = popup.Owner().Find("Panel/Body/Boosters/Magnet");
  engine::SceneObject* clock = popup.Owner().Find("Panel/Body/Boosters/Clock");
  ASSERT_TRUE(magnet && clock);
  EXPECT_FALSE(magnet->Find("Lock")->ActiveSelf()) << "the magnet opens at level 15";
  EXPECT_TRUE(clock->Find("Lock")->ActiveSelf()) << "the clock at level 25";
  ASSERT_FALSE(popup.comingSoonText->ActiveSelf());
  // The magnet is already unlocked here, and a tap on it still brings up the note.
  magnet->Find("Button")->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(popup.comingSoonText->ActiveSelf());
  Seconds(2);
  EXPECT_FALSE(popup.comingSoonText->ActiveSelf()) << "the note floats away and hides itself";
}

TEST_F(LevelStartTest, WithoutALifePlayClosesThePopupAndStartsNothing) {
  Life::SetValue(0);
  ASSERT_TRUE(NoLifeAvailable());
  LevelPlayPopup& popup = OpenStart(false, true);
  // Play closes the popup even though no level starts. The lives shop cases below check what takes
  // its place.
  popup.PlayBtnClick();
  Seconds(0.5f);
  EXPECT_EQ(starts_, 0);
  EXPECT_EQ(Open<LoadingPopup>(), 0);
  EXPECT_EQ(Open<LevelPlayPopup>(), 0);
}

// Where a start without a life goes: the lives shop, opened so that buying returns to the right start popup.
struct ShopCase {
  // Names the case in the trace and also picks the branch in the test. A name that matches none of
  // the first three is treated as the daily start.
  const char* opener;
  bool shopBackdrop;  // opened away from home
  const char* start;  // the start popup a purchase reopens: "", "level" or "daily"
  // Compared only with a start popup that is open, so these values don't matter for a case that
  // reopens none.
  bool startInHome, startRestart;
};

TEST_F(LevelStartTest, EveryPlayWithoutALifeAndTheLifeButtonBelowFullOpenTheLivesShop) {
  // The refill price is set to 100 and each pass starts with 300 coins, so a purchase never fails
  // for lack of coins.
  remoteInts_ = {{"reffil_life_cost", 100}};
  // The level and daily starts are opened below with both flags true but come back with inHome
  // false and isRestart true. What returns is fixed by the kind of start, not copied from the
  // popup that was closed.
  const ShopCase cases[] = {{"home play", false, "level", true, false},
                            {"home lives", false, "", false, false},
                            {"level start", true, "level", false, true},
                            {"daily start", true, "daily", false, true}};
  for (const ShopCase& c : cases) {
    SCOPED_TRACE(c.opener);
    // The purchase of the pass before gave lives back, so they have to be emptied again or the
    // shop would not open.
    Life::SetValue(0);
    Coin::SetValue(300);
    const std::string opener = c.opener;
    engine::SceneObject& home = engine::World::Get().CreateObject("Home");
    if (opener == "home play") {
      home.AddComponent<UIPlayButton>().PlayBtnClick();
    } else if (opener == "home lives") {
      home.AddComponent<UILifeButton>().LifeButtonClick();
    } else if (opener == "level start") {
      OpenStart(true, true).PlayBtnClick();
    } else {
      DailyPuzzlePlayPopup* daily = DailyPuzzlePlayPopup::Show(true, true);
      Seconds(0.5f);
      daily->PlayBtnClick();
    }
    Seconds(0.5f);
    ShopLifePopup* shop = ShopLifePopup::ins();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Open<LevelPlayPopup>() + Open<DailyPuzzlePlayPopup>(), 0) << "the shop stands in for the start";
    EXPECT_EQ(shop->bg->ActiveSelf(), c.shopBackdrop);
    shop->buyButton->Click();
    Seconds(0.5f);
    EXPECT_EQ(Open<LevelPlayPopup>(), std::string(c.start) == "level" ? 1 : 0);
    EXPECT_EQ(Open<DailyPuzzlePlayPopup>(), std::string(c.start) == "daily" ? 1 : 0);
    // Goes over whatever is open, which is nothing after "home lives". Hiding each popup lets the
    // next pass count from zero again.
    for (LevelPlayPopup* start : All<LevelPlayPopup>()) {
      EXPECT_EQ(start->inHome, c.startInHome);
      EXPECT_EQ(start->isRestart, c.startRestart);
      start->Hide();
    }
    for (DailyPuzzlePlayPopup* start : All<DailyPuzzlePlayPopup>()) {
      EXPECT_EQ(start->inHome, c.startInHome);
      EXPECT_EQ(start->isRestart, c.startRestart);
      start->Hide();
    }
    home.Destroy();
    Seconds(0.5f);
  }
  // The mode is static and this fixture's SetUp doesn't set it, so the test puts it back after the
  // daily case.
  DailyPuzzleDefine::SetDPMode(false);
}

TEST_F(LevelStartTest, OnlyStartsFromLevelTenCountTowardTheSpecialOffer) {
  struct Case {
    int level;
    bool daily;
    int offers;
  };
  // Level 9 is one short, level 10 just counts, and level 12 would be high enough but is played as
  // a daily puzzle, which doesn't count.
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
    // Outlasts the one-second curtain, so it is gone before the next start.
    Seconds(2);
  }
}

TEST_F(LevelStartTest, BackingOutOfALevelGoesHomeThroughTheCurtainAndCollectsAfterIt) {
  LevelPlayPopup& popup = OpenStart(false, false);
  popup.OnBackButtonClick();
  // The second tap must not report another way back, so the count stays at 1.
  popup.OnBackButtonClick();
  EXPECT_EQ(backs_, 1);
  UserdataUpdateHandler* collector = UserdataUpdateHandler::Ins();
  ASSERT_NE(collector, nullptr);
  EXPECT_TRUE(static_cast<bool>(collector->onPlayAnim)) << "armed for the home screen";
  Frame();
  EXPECT_EQ(Open<LoadingPopup>(), 1);
  // Still inside the curtain's one second, so the collection is armed but has not run. The next
  // 0.6 s bring the total to 1.5 s, past the end of the curtain.
  Seconds(0.9f);
  EXPECT_TRUE(static_cast<bool>(collector->onPlayAnim));
  Seconds(0.6f);
  EXPECT_EQ(Open<LoadingPopup>(), 0);
  EXPECT_FALSE(static_cast<bool>(collector->onPlayAnim)) << "the curtain's hide ran the collection";
}

TEST_F(LevelStartTest, WithoutLoadingTimeNoCurtainOpensAndTheCallbackAndCollectionRunAtOnce) {
  UserProperty::SetLoadingDuration(0.f);
  // Armed first, because an empty onPlayAnim would pass the last check without proving anything.
  // With no curtain there is no hide to run the collection later, so Show has to do it.
  UserdataUpdateHandler::Ins()->SetAnimAction(0.2f);
  int called = 0;
  // Show returns null when it opens nothing, so its result can't be used unchecked. By then the
  // callback has already run.
  EXPECT_EQ(LoadingPopup::Show([&called] { ++called; }), nullptr);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(static_cast<bool>(UserdataUpdateHandler::Ins()->onPlayAnim));
}

TEST_F(LevelStartTest, EveryCurtainClosesWhenItsTimeIsUp) {
  int called = 0;
  LoadingPopup* first = LoadingPopup::Show([&called] { ++called; });
  Seconds(0.3f);
  // The second curtain opens 0.3 s into the first. Ins keeps naming the first one, yet each
  // curtain closes by its own time and runs its own callback, which makes two calls.
  LoadingPopup::Show([&called] { ++called; });
  EXPECT_EQ(LoadingPopup::Ins(), first);
  Seconds(1.5f);
  EXPECT_EQ(called, 2);
  EXPECT_EQ(Open<LoadingPopup>(), 0);
  EXPECT_EQ(LoadingPopup::Ins(), nullptr);
}

// Each curtain shows one tip of its card; the booster tip points its hand at the booster it describes.
TEST_F(LevelStartTest, EveryCurtainShowsOneTipAndTheBoosterTipPointsAtItsBooster) {
  // In the same order as the boosters in the card's row: a term's index here is used as the child
  // index there, so the two orders must change together.
  const std::string boosterTerms[] = {"TXT_RETURN", "TXT_HINT", "TXT_SHUFFLE", "TXT_FREEZE"};
  bool boosterTipSeen = false;
  // The tip changes from one curtain to the next, so curtains are opened until the booster tip
  // comes up. If the four tips are equally likely, missing it 40 times has a chance of about
  // 0.75^40, or 1 in 100,000.
  for (int show = 0; show < 40 && !boosterTipSeen; ++show) {
    LoadingPopup* popup = LoadingPopup::Show(nullptr);
    ASSERT_NE(popup, nullptr);
    engine::SceneObject& tips = *popup->Owner().Find("Panel/Tips");
    int shown = 0;
    for (const char* tip : {"Boosters", "Tray", "Depth", "Stars"}) shown += tips.Find(tip)->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    engine::SceneObject& boosters = *tips.Find("Boosters");
    if (boosters.ActiveSelf()) {
      boosterTipSeen = true;
      const std::string& term = boosters.Find("Text")->GetComponent<engine::LocalizedText>()->term.term;
      const auto k = std::ranges::find(boosterTerms, term) - std::begin(boosterTerms);
      // An unknown term gives the end position, 4, and has to stop the test before it is used as a
      // child index.
      ASSERT_LT(k, 4) << term;
      engine::SceneObject& row = *boosters.Find("Row");
      // Before the layout has run, the boosters could share one position, and the hand would then
      // seem to point at the right one whichever it chose.
      ASSERT_NE(row.Child(0).Position().x, row.Child(3).Position().x) << "the boosters are laid out";
      Frame();
      const glm::vec3 pointed = row.Child(static_cast<int>(k)).Position();
      EXPECT_NEAR(row.Find("Hand")->Position().x, pointed.x, 0.5f);
      EXPECT_NEAR(row.Find("Hand")->Position().y, pointed.y, 0.5f);
    }
    Seconds(1.5f);
    ASSERT_EQ(Open<LoadingPopup>(), 0);
  }
  EXPECT_TRUE(boosterTipSeen);
}

TEST_F(LevelStartTest, TheDailyTitleNamesTheMonthAndTheDay) {
  EXPECT_EQ(DailyPuzzlePlayPopup::MonthTerm(1), "TXT_JANUARY");
  EXPECT_EQ(DailyPuzzlePlayPopup::MonthTerm(11), "TXT_NOVEMBER");
  EXPECT_EQ(DailyPuzzlePlayPopup::MonthTerm(12), "TXT_DECEMBER");
  // Months count from 1 to 12, and 0 gives December just as 12 does.
  EXPECT_EQ(DailyPuzzlePlayPopup::MonthTerm(0), "TXT_DECEMBER");
  DailyPuzzleDefine::SetDay(engine::DateTime::FromCivil(2026, 2, 7));
  DailyPuzzlePlayPopup* popup = DailyPuzzlePlayPopup::Show(false, false);
  Seconds(0.5f);
  // The day is padded to two digits, so 7 appears as 07.
  EXPECT_EQ(popup->levelText->Owner().GetComponent<engine::Text>()->GetText(), "February 07");
  EXPECT_TRUE(popup->bg->ActiveSelf());
  EXPECT_TRUE(DailyPuzzlePlayPopup::isShow());
  // Each start popup answers isShow for itself, so an open daily popup doesn't count as an open
  // level popup.
  EXPECT_FALSE(LevelPlayPopup::isShow());
}

}  // namespace
}  // namespace game

/*
 * Plays wins through the level-complete popup and checks which chests, rewards and buttons follow,
 * in what order, and what is left in the save. The saved state picks the path, so a test sets its
 * counters first, shows the popup through Won, then lets time run with Seconds and looks at the
 * popups that are open. The sequence pauses for a chest or an offer until that popup is closed. A
 * nextLevelChest of 50 keeps the level chest out of tests that are about something else.
 */
#include "game/screens/results/level_complete_popup.h"

#include <gtest/gtest.h>

#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/config/meta_records.h"
#include "game/meta/shops/special_offer_popup.h"
#include "game/screens/home/ui_lucky_box_button.h"
#include "game/screens/results/chest_popup.h"
#include "game/screens/results/level_play_popup.h"
#include "game/screens/results/show_reward_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"
#include "results_fixture.h"

namespace game {
namespace {

class LevelCompletePopupTest : public results_test::ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    // Each amount has the same min and max, so rewards don't vary and a test can expect exactly 60
    // coins from the fortune chest. With starChestAmount 10, ten stars fill the bar;
    // threshHoldCont 3 is the win streak at which continuing is no longer offered.
    WriteContent("GameAssets/GameConfig.json", R"({"winCoinAmount": 20, "winDecorAmount": 1, "starChestAmount": 10,
      "levelChestStamp": 5, "levelChestCoin": 50, "starChestCoin": 100, "threshHoldCont": 3,
      "missionPassUnlockLevel": -1,
      "chestConfigs": [{"id": 2, "randomChestType": "Booster", "rewardDetail": {"id": 7,
        "currencies": [{"contentId": 1004, "amount": {"min": 1, "max": 1}}]}}],
      "fortuneConfigs": [{"id": 900, "fortuneId": 0,
        "firstReward": {"currencies": [{"contentId": 1001, "amount": {"min": 60, "max": 60}}]},
        "baseReward": {"currencies": [{"contentId": 1001, "amount": {"min": 20, "max": 20}}]}}]})");
    LoadScene();
    DailyPuzzleDefine::SetDPMode(false);
    UserProperty::SetProgressLevel(20);
    UserProperty::SetUserContProgress(0);
  }
  // The popup after a win of `level`, the player now on the next one.
  LevelCompletePopup& Won(int level, int starsBefore, int starsNow) {
    // The level and the stars are put in their after-win state before Show. The popup learns the
    // won level and the old star count only from its arguments.
    UserProperty::SetLevel(level + 1);
    Save().star = starsNow;
    LevelCompletePopup* popup = LevelCompletePopup::Show(level, starsBefore);
    Frame();
    return *popup;
  }
  // An empty handle counts as not popped. The scale limit sits just under 1 to allow for rounding,
  // so an active button that is still at scale 0 or growing doesn't pass either.
  static bool Popped(const engine::Handle<engine::Button>& button) {
    return button && button->Owner().ActiveSelf() && button->Owner().LocalScale().x > 0.99f;
  }
};

TEST_F(LevelCompletePopupTest, TheFifthWinOpensTheLevelChestAndTheSequenceWaitsForIt) {
  Save().nextLevelChest = 5;
  // Winning level 5 meets nextLevelChest 5, so the chest is due, and the mark then moves on by
  // levelChestStamp: 5 + 5 = 10.
  LevelCompletePopup& popup = Won(5, 0, 2);
  EXPECT_EQ(UserProperty::ProgressLevel().AsInt(), 21);
  EXPECT_EQ(UserProperty::curFortuneStreak().AsInt(), 1);
  Seconds(3);
  ASSERT_EQ(Open<ChestPopup>(), 1);
  EXPECT_EQ(All<ChestPopup>()[0]->chestRewardType, ChestRewardType::LEVEL);
  EXPECT_EQ(Save().nextLevelChest, 10);
  // Once nothing holds the sequence, the same five seconds are enough for the home button to pop.
  // Its absence here therefore shows waiting, not slowness.
  Seconds(5);
  EXPECT_FALSE(Popped(popup.homeButton)) << "held while the chest is open";
  All<ChestPopup>()[0]->Hide();
  Seconds(5);
  EXPECT_EQ(Open<ChestPopup>(), 0) << "no star chest at 2 of 10";
  EXPECT_TRUE(Popped(popup.homeButton));
  EXPECT_TRUE(popup.continueButton->Owner().ActiveSelf());
}

TEST_F(LevelCompletePopupTest, AFourthWinOpensNoChestAndAFullStarBarOpensTheStarChest) {
  Save().nextLevelChest = 5;
  // Level 4 is short of the mark at 5, while 10 stars equal starChestAmount. Opening the star
  // chest empties the star count and leaves the level mark alone.
  Won(4, 6, 10);
  Seconds(4);
  ASSERT_EQ(Open<ChestPopup>(), 1);
  EXPECT_EQ(All<ChestPopup>()[0]->chestRewardType, ChestRewardType::STAR);
  EXPECT_EQ(Save().star, 0);
  EXPECT_EQ(Save().nextLevelChest, 5);
}

TEST_F(LevelCompletePopupTest, AtTheWinStreakThresholdOnlyHomeIsOffered) {
  // This win raises the streak from 2 to 3, which is threshHoldCont.
  UserProperty::SetUserContProgress(2);
  Save().nextLevelChest = 50;
  LevelCompletePopup& popup = Won(12, 0, 1);
  EXPECT_EQ(UserProperty::userContProgress().AsInt(), 3);
  Seconds(8);
  EXPECT_TRUE(Popped(popup.homeButton));
  EXPECT_EQ(popup.animatorContinueButton->Owner().LocalScale().x, 0) << "the continue button never pops in";
}

TEST_F(LevelCompletePopupTest, TheHomeButtonsPopQueuesTheFeaturesThatUnlockAtThisLevel) {
  UserProperty::SetUserContProgress(2);
  Save().nextLevelChest = 50;
  UILuckyBoxButton& lucky = engine::World::Get().CreateObject("Lucky").AddComponent<UILuckyBoxButton>();
  LevelCompletePopup& popup = Won(12, 0, 1);
  // Set after Won because the win itself raises the progress level, here from 20 to 21. Read
  // before the win, the value would be one level too low.
  lucky.levelUnlock = UserProperty::ProgressLevel().AsInt();  // unlocks at the level just reached
  EXPECT_FALSE(lucky.isPlayAnimation);
  Seconds(8);
  ASSERT_TRUE(Popped(popup.homeButton));
  EXPECT_TRUE(lucky.isPlayAnimation) << "the feature waits for its unlock animation at home";
}

TEST_F(LevelCompletePopupTest, ContinueOffersTheNextLevelOnceHoweverOftenItIsTapped) {
  Save().nextLevelChest = 50;
  LevelCompletePopup& popup = Won(12, 0, 1);
  Seconds(8);
  // Three taps in a row, and the first one decides. A second continue must not open another start
  // popup, and the late home tap must not add a trip home.
  popup.ContinueButtonBtnClick();
  popup.ContinueButtonBtnClick();
  popup.HomeBtnClick();
  Seconds(0.5f);
  EXPECT_EQ(Open<LevelPlayPopup>(), 1);
  EXPECT_EQ(Open<LevelCompletePopup>(), 0);
}

TEST_F(LevelCompletePopupTest, TheWinThatReachesTheStreakTargetGrantsTheFortuneChestAndTheSequenceWaitsForIt) {
  Save().nextLevelChest = 50;
  // The win takes the streak from 2 to 3 and so reaches the target of 3. The bar shows 3 / 3 = 1,
  // and the target moves on to 6.
  UserProperty::SetCurFortuneStreak(2);
  UserProperty::SetMaxFortuneStreak(3);
  // Read before the win, so the later difference of exactly 60 also shows that this popup pays no
  // coins besides the chest's.
  const double coins = Coin::Value();
  LevelCompletePopup& popup = Won(12, 0, 1);
  ASSERT_TRUE(popup.fortuneHandler) << "the popup drives the fortune bar it holds";
  Seconds(5);
  EXPECT_NEAR(popup.fortuneHandler->uIProgressBar->percent, 1.f, 1e-4f) << "the bar has filled to the chest";
  ShowRewardPopup* chest = ShowRewardPopup::Ins();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->chestRewardType, ShowRewardTrigger::fortune2);
  EXPECT_EQ(UserProperty::maxFortuneStreak().AsInt(), 6);
  Seconds(5);
  EXPECT_FALSE(Popped(popup.homeButton)) << "held while the chest is presented";
  chest->Collect();
  Seconds(4);
  EXPECT_EQ(Coin::Value(), coins + 60);
  EXPECT_TRUE(Popped(popup.homeButton));
  EXPECT_TRUE(popup.fortuneHandler->rewards.back()->checkIcon->ActiveSelf()) << "the chest's node is checked";
}

TEST_F(LevelCompletePopupTest, BelowTheTargetTheFortuneBarOnlyMovesAndDailyPuzzlesLeaveItAlone) {
  Save().nextLevelChest = 50;
  for (bool daily : {false, true}) {
    SCOPED_TRACE(daily);
    DailyPuzzleDefine::SetDPMode(daily);
    // The first pass leaves a streak of 1 and a moved bar behind. All three values are put back so
    // that the daily pass starts from an empty bar and its 0 means something.
    UserProperty::SetCurFortuneStreak(0);
    UserProperty::SetMaxFortuneStreak(3);
    UserProperty::SetLastFortuneProgress(0);
    LevelCompletePopup& popup = Won(12, 0, 1);
    Seconds(8);
    EXPECT_EQ(ShowRewardPopup::Ins(), nullptr);
    EXPECT_EQ(UserProperty::maxFortuneStreak().AsInt(), 3);
    EXPECT_EQ(UserProperty::curFortuneStreak().AsInt(), daily ? 0 : 1);
    EXPECT_NEAR(popup.fortuneHandler->uIProgressBar->percent, daily ? 0.f : 1.f / 3, 1e-4f);
    popup.Hide();
    Seconds(1);
  }
  DailyPuzzleDefine::SetDPMode(false);
}

// Home goes through the day's offer once enough wins have passed since the last one; a day without a package to
// offer goes straight home.
TEST_F(LevelCompletePopupTest, HomeOpensTheDueSpecialOfferFirstAndGoesOnWhenItCloses) {
  GameConfig::Ins()->showSpecialOfferCount = 2;
  struct Case {
    int wins;
    bool withShop;
    bool offer;
  };
  // One win is below the limit of 2, so a package alone opens nothing. Two wins without a shop go
  // home and keep the count at 2. Two wins with a package open the offer and set the count back to
  // 0.
  for (const Case& c : {Case{1, true, false}, Case{2, false, false}, Case{2, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.wins << " " << c.withShop);
    Save().nextLevelChest = 50;
    Save().todayShop = nullptr;
    if (c.withShop) {
      Save().todayShop = std::make_shared<ShopConfig>();
      Save().todayShop->shopElements.push_back(std::make_shared<ShopElement>());
      Save().todayShop->shopElements.back()->packageId = orvix::IAPPackageId::From(5101);
    }
    LevelCompletePopup& popup = Won(12, 0, 1);
    UserProperty::SetSpecialOfferCount(c.wins);
    Seconds(8);
    popup.HomeBtnClick();
    Seconds(1);
    EXPECT_EQ(Open<SpecialOfferPopup>(), c.offer ? 1 : 0);
    EXPECT_EQ(Open<LevelCompletePopup>(), c.offer ? 1 : 0) << "the way home waits for the offer";
    EXPECT_EQ(UserProperty::SpecialOfferCount().AsInt(), c.offer ? 0 : c.wins);
    // Closing the offer resumes the way home. Without an offer the popup has already gone, so the
    // check below holds for all three cases.
    if (SpecialOfferPopup* offer = SpecialOfferPopup::ins()) offer->Hide();
    Seconds(1);
    EXPECT_EQ(Open<LevelCompletePopup>(), 0);
    Seconds(3);
  }
}

}  // namespace
}  // namespace game

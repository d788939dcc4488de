/*
 * Claims the reward of a won level and checks what is granted, how often, and what the next popup
 * receives. Win leaves the player on the level just won, since the claim itself raises it. A claim
 * writes the save at once and opens LevelCompletePopup afterwards with the values from before the
 * grant. The needle's slot sets the multiplier for the stars, and whichever claim comes first
 * shuts out the others.
 */
#include "game/screens/results/level_reward_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/text.h"
#include "engine/core/date_time.h"
#include "framework/ads/widgets/ui_reward_ads_button.h"
#include "game/await_http.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/screens/results/level_complete_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "results_fixture.h"

namespace game {
namespace {

class LevelRewardPopupTest : public results_test::ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    WriteContent("GameAssets/GameConfig.json", R"({"needleDuration": 1, "winDecorAmount": 2, "winCoinAmount": 20,
      "dailyPuzzleWinCoins": 30, "starChestAmount": 40, "levelChestStamp": 5})");
    LoadScene();
    DailyPuzzleDefine::SetDPMode(false);
  }
  // The level-complete popup writes the won level to the boards; the answers come before the test ends.
  void TearDown() override {
    // Frames have to keep running for the answers to be handled, so the wait comes before the base
    // class takes its setup down.
    testing_support::AwaitHttp([this] { Frame(); });
    ResultsTest::TearDown();
  }
  // A won level: the player's level is the one just won.
  LevelRewardPopup& Win(int level, int stars) {
    UserProperty::SetLevel(level);
    LevelRewardPopup* popup = LevelRewardPopup::Show(stars);
    Frame();
    return *popup;
  }
  static bool Offered(const engine::Handle<engine::Button>& button) {
    return button && button->Owner().ActiveSelf() && Grown(button);
  }
  // Popped in to full size; the ad button then keeps itself hidden while no rewarded ad can show, as in a test.
  static bool Grown(const engine::Handle<engine::Button>& button) {
    return button && button->Owner().LocalScale().x > 0.99f;
  }
};

TEST_F(LevelRewardPopupTest, TheSlotsGiveTwoToFiveAndTheNeedlePicksTheSlotUnderIt) {
  // The slots mirror around the 5 in the middle, and an index below 0 falls back to the 2 of the
  // edge.
  const int expected[] = {2, 3, 4, 5, 4, 3, 2};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(LevelRewardPopup::SlotCoeff(i), expected[i]) << i;
  EXPECT_EQ(LevelRewardPopup::SlotCoeff(-3), 2);

  LevelRewardPopup& popup = Win(8, 3);
  // A running tween would go on moving the needle and overwrite the multiplier the test sets.
  popup.coeffTween.Kill();
  struct Case {
    float x;
    int coeff;
  };
  // Slots of 74 side by side from 0: the middle one spans 222 to 296; past the bar the last value stays.
  for (const Case& step :
       {Case{10, 2}, Case{230, 5}, Case{295.9f, 5}, Case{296, 4}, Case{517, 2}, Case{600, 2}, Case{100, 3}}) {
    popup.SetNeedle(step.x);
    EXPECT_EQ(popup.coeff, step.coeff) << step.x;
  }
  const std::string label = popup.claimNoAdButtonLabel->Owner().GetComponent<engine::Text>()->GetText();
  EXPECT_NE(label.find("x3"), std::string::npos) << label;
}

TEST_F(LevelRewardPopupTest, PastTheFirstLevelsTheAdClaimComesFirstAndThePlainClaimFourSecondsLater) {
  // Level 5 is the last one with only the ad-free claim; level 6 is the first to lead with the ad
  // claim.
  LevelRewardPopup& tutorial = Win(5, 2);
  Seconds(1);
  EXPECT_TRUE(Offered(tutorial.claimNoAdsButton));
  EXPECT_FALSE(Grown(tutorial.claimAdsButton));
  EXPECT_FALSE(tutorial.claimButton->Owner().ActiveSelf());
  tutorial.Hide();
  Seconds(1);

  LevelRewardPopup& later = Win(6, 2);
  Seconds(1);
  EXPECT_TRUE(Grown(later.claimAdsButton));
  EXPECT_FALSE(later.claimNoAdsButton->Owner().ActiveSelf());
  // Popped in by 0.75 s, the ad claim is followed 4 s later by the plain one.
  Seconds(3.6f);
  EXPECT_FALSE(Grown(later.claimButton));
  Seconds(0.5f);
  EXPECT_TRUE(Offered(later.claimButton));
}

TEST_F(LevelRewardPopupTest, APlainClaimGrantsTheWinOnceAndHandsOverTheValuesFromBeforeIt) {
  Save().star = 7;
  Life::SetValue(2);
  LevelRewardPopup& popup = Win(9, 3);
  Seconds(5);
  // Only the first call may grant: 7 + 3 = 10 stars, level 9 to 10, lives 2 to 3. A second plain
  // grant would show as 13 stars and 40 coins.
  popup.OnClaim();
  popup.OnClaim();
  popup.OnClaimAds();  // the ad button enables itself again after its ad
  EXPECT_EQ(UserProperty::Level().AsInt(), 10);
  EXPECT_EQ(Save().star, 10);
  EXPECT_EQ(UserProperty::UserCoin().AsInt(), 20);
  EXPECT_EQ(UserProperty::UserDecor().AsInt(), 2);
  EXPECT_EQ(Life::Value(), 3);
  Seconds(1);
  ASSERT_EQ(All<LevelCompletePopup>().size(), 1u);
  EXPECT_EQ(All<LevelCompletePopup>()[0]->bLevel, 9);
  // The save already holds 10 stars by now, yet the next popup is given the 7 from before the
  // claim.
  EXPECT_EQ(All<LevelCompletePopup>()[0]->bStar, 7);
}

TEST_F(LevelRewardPopupTest, AnAdClaimMultipliesOnceCountsUpAndThenOpensTheNextPopup) {
  LevelRewardPopup& popup = Win(12, 4);
  Seconds(1);
  popup.coeffTween.Kill();
  // Sets the multiplier by hand, with the needle stopped: 4 stars times 5 make 20. The coins stay
  // at 20, so the multiplier doesn't touch them.
  popup.UpdateUI(5);
  popup.OnClaimAds();
  popup.OnClaimAds();
  popup.OnClaim();
  EXPECT_FALSE(popup.claimAdsButton->interactable);
  // Asks the ad button to work out its own state again, which must not undo the lock set by the
  // claim.
  popup.claimAdsButton->Owner().GetComponent<orvix::ads::UIRewardAdsButton>()->UpdateAvailabilityAds();
  EXPECT_FALSE(popup.claimAdsButton->interactable) << "the ad button is kept off whatever ads do";
  EXPECT_EQ(Save().star, 20);
  EXPECT_EQ(UserProperty::Level().AsInt(), 13);
  EXPECT_EQ(UserProperty::UserCoin().AsInt(), 20);
  Seconds(0.5f);
  EXPECT_GT(popup.star, 4);
  EXPECT_TRUE(All<LevelCompletePopup>().empty()) << "the count-up and a second more come first";
  Seconds(2);
  EXPECT_EQ(All<LevelCompletePopup>().size(), 1u);
}

TEST_F(LevelRewardPopupTest, TheStarsNeverPassTheChestThresholdAndFullLivesStayFull) {
  Save().star = 35;
  Life::SetValue(Life::GetCurrency()->MaxValue());
  LevelRewardPopup& popup = Win(3, 3);
  Seconds(1);
  // This claim multiplies as well, by at least 2. Already 35 + 3 * 2 = 41 is over the threshold,
  // so the result is 40 wherever the needle stands.
  popup.OnClaimNoAdButton();
  EXPECT_EQ(Save().star, 40);
  EXPECT_EQ(Life::Value(), Life::GetCurrency()->MaxValue());
}

TEST_F(LevelRewardPopupTest, ADailyPuzzleWinPaysItsCoinsMarksTheDayAndLeavesTheLevel) {
  DailyPuzzleDefine::SetDPMode(true);
  DailyPuzzleDefine::SetDay(engine::DateTime::FromCivil(2026, 3, 14));
  LevelRewardPopup& popup = Win(8, 1);
  Seconds(5);
  popup.OnClaim();
  EXPECT_EQ(UserProperty::Level().AsInt(), 8);
  EXPECT_EQ(UserProperty::UserCoin().AsInt(), 30);
  EXPECT_EQ(UserProperty::UserDecor().AsInt(), 0);
  EXPECT_TRUE(Save().DPIsCompletedDay(engine::DateTime::FromCivil(2026, 3, 14), 14));
  // The day was completed by the first win, so the second one must leave the month's count at 1.
  LevelRewardPopup& again = Win(8, 1);
  Seconds(5);
  again.OnClaim();
  EXPECT_EQ(Save().DPGetDaysCompleted(engine::DateTime::FromCivil(2026, 3, 1)), 1) << "the same day won again";
  DailyPuzzleDefine::SetDPMode(false);
}

}  // namespace
}  // namespace game

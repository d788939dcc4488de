/*
 * Checks the break that UIInterstitialAds offers after a number of matches. Reaching the threshold
 * slides a panel in, runs a short count-down and puts up a prompt; a separate sequence then stops
 * the level, shows the ad and lets the level go on. The fixture builds the panel in code and
 * shortens the waits. The tests either send matches to reach the offer or start the sequence
 * directly to check its timing.
 */
#include "game/ads/ui_interstitial_ads.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/ads/ads_game_test.h"
#include "game/level/play/game_broker.h"
#include "game/state/user_property.h"

namespace game {
namespace {

using ads_game_test::Ads;
using ads_game_test::AdsType;

class UIInterstitialAdsTest : public ads_game_test::AdsGameTest {
 protected:
  void SetUp() override {
    AdsGameTest::SetUp();
    StartAds();
    UserProperty::SetLevel(25);
    engine::SceneObject& panel = Object("BreakPanel", testing_support::Find("Canvas"));
    panel.AddComponent<engine::RectTransform>().SetSizeDelta({400, 100});
    engine::SceneObject& countDown = Object("CountDown", panel);
    // Wired before it first wakes, as a scene would.
    panel.SetActive(false);
    offer_ = &panel.AddComponent<UIInterstitialAds>();
    offer_->countDownTime = countDown.AddComponent<UIInterAdsCountDown>();
    offer_->UICountDownTime = countDown;
    offer_->Mask = Object("Mask", panel);
    offer_->BreakaTime = Object("BreakaTime", panel);
    offer_->BGShowAds = Object("BGShowAds", panel);
    offer_->UIInterstitialAdsFrame = Object("Frame", panel);
    offer_->IconAds = Object("IconAds", panel);
    offer_->BreakadsText = Object("BreakadsText", panel);
    offer_->containerRectt = panel.GetComponent<engine::RectTransform>();
    offer_->inGameView = View();
    offer_->Timer = Timer();
    panel.SetActive(true);
    Frame();
    // Set after the panel has woken and run a frame, so nothing it does on waking can replace
    // them. Five matches and a one-second count-down keep the tests short.
    offer_->numMatchShowAds = 5;
    offer_->InterstitialAdsTime = 1;
    Level().items.assign(90, {});
    EnterReadyLevel(300);
    Level().inGame = true;
    Timer().ResumeTimerWith(300);
  }
  static engine::SceneObject& Object(const std::string& name, engine::SceneObject& parent) {
    engine::SceneObject& object = engine::World::Get().CreateObject(name);
    object.SetParent(&parent);
    return object;
  }
  // Sends the notice alone and takes no items from the level, so the list stays at 90 while the
  // match count goes up.
  static void Match() { GameBroker::Notify({"Match"}); }
  // Needs both the flag and the visible node, so a prompt that is marked as shown but stays hidden
  // does not pass.
  bool PromptUp() const { return offer_->isBreakATimeShown && offer_->BreakaTime->ActiveSelf(); }

  UIInterstitialAds* offer_ = nullptr;
};

TEST_F(UIInterstitialAdsTest, TheFifthMatchOffersABreakAndMatchingOnRaisesTheThresholdOnce) {
  for (int match = 1; match <= 4; ++match) Match();
  // Three seconds would be enough for a count-down to begin, so this shows that four matches start
  // nothing at all.
  Seconds(3);
  EXPECT_FALSE(offer_->countDownTime->Counting());
  EXPECT_FALSE(PromptUp());
  Match();
  EXPECT_EQ(View().GetNumMatch(), 5);
  EXPECT_FALSE(PromptUp());
  // The slide, the count-down, its end on the next tick, then the prompt half a second later.
  Seconds(4);
  EXPECT_TRUE(PromptUp());
  EXPECT_FLOAT_EQ(offer_->containerRectt->AnchoredPosition().x, 0);
  Match();
  // The threshold goes from 5 to 11 on the first match made while the prompt is up, and the next
  // match leaves it there. A raise on each match would keep the next offer out of reach.
  EXPECT_EQ(offer_->numMatchShowAds, 11);
  Match();
  EXPECT_EQ(offer_->numMatchShowAds, 11);
}

TEST_F(UIInterstitialAdsTest, BelowTheBreakLevelNoBreakIsOffered) {
  // The fixture's player is at level 25, where the same five matches do bring an offer, so the
  // level alone is what stops it here.
  offer_->Level = 19;
  for (int match = 1; match <= 5; ++match) Match();
  Seconds(3);
  EXPECT_FALSE(PromptUp());
  EXPECT_FALSE(offer_->countDownTime->Counting());
}

TEST_F(UIInterstitialAdsTest, TheBreakHoldsTheLevelForTheAdThenResumesIt) {
  LoadInterstitial();
  // Starts the sequence directly, without matches or the prompt. The level is stopped by 1.2 s,
  // the ad is up by 3.2 s, and play goes on by 4.4 s.
  offer_->AnimShowBGBreakAds(Level());
  Seconds(1.2f);
  EXPECT_FALSE(Level().inGame);
  EXPECT_TRUE(offer_->Mask->ActiveSelf());
  Seconds(2);
  EXPECT_TRUE(Ads::IsShowing(AdsType::INTERSTITIAL));
  Seconds(1.2f);
  EXPECT_TRUE(Level().inGame);
  EXPECT_FALSE(offer_->Mask->ActiveSelf());
  // The flag stays set after the level has resumed, so it cannot be used to ask whether an ad is
  // on screen now.
  EXPECT_TRUE(offer_->ShowingAds) << "it tells that a break sequence has started";
  EXPECT_EQ(offer_->numMatchShowAds, 5);
}

TEST_F(UIInterstitialAdsTest, TheBreakWithoutAMatchRaisesTheNextThresholdRightAfterTheAd) {
  LoadInterstitial();
  offer_->AnimShowBGBreakAdsNoMatch(Level());
  Seconds(2.2f);
  EXPECT_FALSE(Ads::IsShowing(AdsType::INTERSTITIAL));
  EXPECT_EQ(offer_->numMatchShowAds, 5);
  Seconds(1);
  EXPECT_TRUE(Ads::IsShowing(AdsType::INTERSTITIAL));
  // Here the sequence raises the threshold itself, while the level is still held, because no match
  // will do it. The break above leaves it at 5.
  EXPECT_EQ(offer_->numMatchShowAds, 11);
  Seconds(1.2f);
  EXPECT_TRUE(Level().inGame);
  EXPECT_EQ(offer_->numMatchShowAds, 11);
}

TEST_F(UIInterstitialAdsTest, NoBreakIsOfferedThatCloseToTheEndOfTheLevel) {
  // 90 items are 30 matches; no break while numMatchEnd or fewer of them are left after the offering match.
  for (auto [beyondEnd, offered] : {std::pair{0, false}, std::pair{1, true}}) {
    SCOPED_TRACE(beyondEnd);
    // The match count carries over from one case to the next, so the threshold is set from the
    // current count: 5 in the first case, 10 in the second.
    int offering = View().GetNumMatch() + 5;
    offer_->numMatchShowAds = offering;
    // In the first case 25 matches are left and the limit is 25, so there is no offer. In the
    // second 20 are left and the limit is 19, so there is one.
    offer_->numMatchEnd = 30 - offering - beyondEnd;
    for (int match = 1; match <= 5; ++match) Match();
    EXPECT_EQ(offer_->RealyEnd(Level()), !offered);
    // Late enough for the panel to have slid in, and early enough for the one-second count-down to
    // be still running.
    Seconds(1.2f);
    EXPECT_EQ(offer_->countDownTime->Counting(), offered);
  }
}

TEST_F(UIInterstitialAdsTest, AMatchLeavesALevelPausedByOthersPaused) {
  Level().Pause();
  Match();
  // The match handling must not switch play back on by itself; that is left to whoever paused the
  // level.
  EXPECT_FALSE(Level().inGame);
  Level().Resume();
  EXPECT_TRUE(Level().inGame);
}

}  // namespace
}  // namespace game

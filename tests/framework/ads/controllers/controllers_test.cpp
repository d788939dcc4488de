/*
 * Drives the ad controllers with no real ad network: each test writes a settings JSON through
 * StartAds, then plays the network's part by calling LoadAd, Open, Reward, Close or FailShow on a
 * test unit. Requests go in through the static Ads facade, pass the controller of their format and
 * end in a unit's recorded calls, while callbacks and the analytics journal show what came back.
 * The layer, the journal and the preferences are shared state, so a test that needs a second start
 * runs TearDown and SetUp by hand before calling StartAds again. Cool-downs follow the calendar,
 * which JumpCalendar moves, while the launch time-out is reached by running frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "framework/ads/ads_fixture.h"
#include "framework/ads/controllers/app_open_ads_controller.h"
#include "framework/ads/controllers/banner_controller.h"
#include "framework/ads/controllers/interstitial_controller.h"
#include "framework/ads/controllers/native_ads_controller.h"
#include "framework/ads/networks/ads_event_hubs.h"
#include "logged_errors.h"

namespace ads_test {
namespace {

using orvix::NativeAdsData;
using orvix::NativeAdsType;
using orvix::ads::AppOpenAdsController;
using orvix::ads::BannerController;
using orvix::ads::InterstitialController;
using orvix::ads::NativeAdsController;
using testing::ElementsAre;
using testing::IsEmpty;

class ControllersTest : public AdsTest {
 protected:
  // Passed as the third argument of StartAds, whose default enables ADMOB alone. A network that is
  // not enabled has no instance, and UnitOf would dereference a null pointer when asked for its
  // unit.
  const std::string twoNetworks = R"([{"id": "ADMOB", "enabled": true}, {"id": "APPLOVIN", "enabled": true}])";
};

// The order in which the formats stand in the settings decides the outcome, so the same show is
// played twice with the two entries swapped.
TEST_F(ControllersTest, ARewardedCloseRestartsTheInterstitialCoolDownOnlyWhenRewardedComesFirst) {
  for (bool rewardedFirst : {false, true}) {
    SCOPED_TRACE(rewardedFirst ? "REWARDED, INTERSTITIAL" : "INTERSTITIAL, REWARDED");
    // The framework runs SetUp once for the whole test body, so each pass drops the layer and
    // builds a new one. TearDown comes first because a SetUp is already in force; the last one is
    // undone by the framework.
    TearDown();
    SetUp();
    std::string rewarded = Format("REWARDED", Display("ADMOB"));
    std::string interstitial = Format("INTERSTITIAL", Display("ADMOB"));
    StartAds(rewardedFirst ? std::vector{rewarded, interstitial} : std::vector{interstitial, rewarded});
    auto& controller = dynamic_cast<InterstitialController&>(*Ads::GetAdsController(AdsType::INTERSTITIAL));
    engine::DateTime coolDownEnd = controller.NextShowTime();
    // Moves the calendar away from the start, so that a restarted cool-down ends at a different
    // moment from the first one. Without the jump both branches would expect the same time.
    engine::time::JumpCalendar(60);
    TestUnit& unit = UnitOf(AdsType::REWARDED);
    unit.LoadAd();
    Ads::ShowRewardAds([](bool) {});
    unit.Open();
    unit.Close();
    if (rewardedFirst) {
      // A restart at second 60 puts the end exactly 60 seconds after the old one, whatever the
      // length of the cool-down is.
      EXPECT_EQ(controller.NextShowTime(), coolDownEnd.AddSeconds(60));
    } else {
      // With INTERSTITIAL listed first, the same rewarded show leaves the end where the start of
      // the layer put it.
      EXPECT_EQ(controller.NextShowTime(), coolDownEnd);
    }
  }
}

// Three requests meet three conditions: no ad loaded, an ad loaded after the cool-down, and a
// cool-down started again by the show just made.
TEST_F(ControllersTest, TheInterstitialIsRefusedInItsCoolDownAndWithoutAnAdAndRestartsItAtEachShow) {
  StartAds({Format("INTERSTITIAL", Display("ADMOB"))});
  std::vector<bool> answers;
  auto answer = [&](bool shown) { answers.push_back(shown); };
  TestUnit& unit = UnitOf(AdsType::INTERSTITIAL);
  // Gets past the cool-down that starts with the layer, so that the missing ad is the one reason
  // left for the first refusal.
  engine::time::JumpCalendar(91);
  Ads::ShowInterstitial(answer);
  EXPECT_THAT(Sent(), ElementsAre("interstitial_no_fill"));
  unit.LoadAd();
  Ads::ShowInterstitial("level_end", answer);
  // A single Show after two requests means that the refused one did not reach the unit.
  EXPECT_THAT(unit.calls, ElementsAre("Init", "Show"));
  unit.Open();
  unit.Close();
  Ads::ShowInterstitial(answer);
  EXPECT_THAT(answers, ElementsAre(false, true, false));
  // The third request adds no event: a refusal for the cool-down is silent in analytics, while one
  // for a missing ad is sent as interstitial_no_fill.
  EXPECT_THAT(Sent(), ElementsAre("interstitial_no_fill", "interstitial_load", "interstitial"));
}

// For banners the lower order wins, so ADMOB with 1 beats APPLOVIN with 2. The app open controller
// ranks the other way round.
TEST_F(ControllersTest, ABetterBannerReplacesAWorseOneAsItLoadsAndAWorseOneChangesNothing) {
  StartAds({Format("BANNER", Display("ADMOB", 1) + ", " + Display("APPLOVIN", 2))}, "", twoNetworks);
  auto& controller = dynamic_cast<BannerController&>(*Ads::GetAdsController(AdsType::BANNER));
  TestUnit& best = UnitOf(AdsType::BANNER, AdsNetworkID::ADMOB);
  TestUnit& worse = UnitOf(AdsType::BANNER, AdsNetworkID::APPLOVIN);
  std::vector<bool> visibility;
  Ads::onBannerVisibilityChanged().Add([&](bool visible) { visibility.push_back(visible); });

  worse.LoadAd();
  // No one has asked for a banner yet, so the freshly loaded unit is told to hide.
  EXPECT_THAT(worse.calls, ElementsAre("Init", "Hide"));
  Ads::ShowBanner();
  EXPECT_EQ(controller.Current(), &worse.Self());
  best.LoadAd();
  EXPECT_EQ(controller.Current(), &best.Self());
  // The swap hides the old banner as part of the better one's load, so two banners do not stay up
  // together.
  EXPECT_THAT(worse.calls, ElementsAre("Init", "Hide", "Show", "Hide"));
  worse.LoadAd();
  EXPECT_EQ(controller.Current(), &best.Self());
  // One true comes from ShowBanner and one from the swap. Hiding the replaced unit is not reported
  // as false, since a banner stays visible throughout.
  EXPECT_THAT(visibility, ElementsAre(true, true));
  EXPECT_THAT(Sent(), ElementsAre("banner_load", "banner", "banner_load", "banner", "banner_load"));
}

// ShowBanner leaves a standing wish that a later load fulfils, and HideBanner withdraws it.
TEST_F(ControllersTest, ABannerWantedBeforeAnyLoadShowsAtTheFirstLoadUnlessItWasHiddenMeanwhile) {
  for (bool hideFirst : {false, true}) {
    SCOPED_TRACE(hideFirst ? "hidden before the load" : "still wanted");
    TearDown();
    SetUp();
    StartAds({Format("BANNER", Display("ADMOB"))});
    TestUnit& unit = UnitOf(AdsType::BANNER);
    Ads::ShowBanner();
    // True although nothing is loaded: for a banner this tells what was asked for, not what is on
    // screen.
    EXPECT_TRUE(Ads::IsShowing(AdsType::BANNER));
    if (hideFirst) Ads::HideBanner();
    unit.LoadAd();
    EXPECT_EQ(Ads::IsShowing(AdsType::BANNER), !hideFirst);
    EXPECT_EQ(unit.calls.back(), hideFirst ? "Hide" : "Show");
    EXPECT_EQ(Ads::BannerSize(), hideFirst ? 0.f : 150.f);
  }
}

// Two shows of one unit, the first with a reward and the second without, so the callback's value
// can be tied to the reward and not to the close.
TEST_F(ControllersTest, ARewardedAdReportsEveryStepAndItsRewardThroughTheCallback) {
  StartAds({Format("REWARDED", Display("ADMOB", 1, "reward-unit"))});
  std::vector<std::string> events;
  Ads::OnRewardedAdShowed().Add([&](const std::string& network, const std::string& placement) {
    events.push_back("showed " + network + " " + placement);
  });
  Ads::OnRewardedAdCompleted().Add([&](const std::string&, const std::string&) { events.push_back("completed"); });
  std::vector<bool> answers;
  TestUnit& unit = UnitOf(AdsType::REWARDED);

  Ads::ShowRewardAds("revive", [&](bool watched) { answers.push_back(watched); }, "Revive");
  // A rewarded request without an ad leaves its callback uncalled, unlike an interstitial, which
  // answers false.
  EXPECT_THAT(answers, IsEmpty());
  unit.LoadAd();
  Ads::ShowRewardAds("revive", [&](bool watched) { answers.push_back(watched); }, "Revive");
  unit.Open();
  unit.Click();
  unit.Reward();
  unit.Close();
  unit.LoadAd();
  Ads::ShowRewardAds([&](bool watched) { answers.push_back(watched); });
  unit.Open();
  unit.Close();
  // Reward before Close gives true, and Close alone gives false. The first request, made with no
  // ad, has no entry here.
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_THAT(events, ElementsAre("showed testnet reward-unit", "completed", "showed testnet reward-unit"));
  EXPECT_THAT(Sent(), ElementsAre("rewarded_no_fill", "rewarded_load", "rewarded", "rewarded_click",
                                  "rewarded_complete", "rewarded_load", "rewarded", "rewarded_cancel"));
}

// A show that fails has to answer its callback and clear the showing state, or the format would
// refuse every later request as already on screen.
TEST_F(ControllersTest, AFailedShowEndsTheShowSoThatTheNextRequestGoesThrough) {
  StartAds({Format("RWD_INTER", Display("ADMOB"))});
  TestUnit& unit = UnitOf(AdsType::RWD_INTER);
  std::vector<bool> answers;
  unit.LoadAd();
  Ads::ShowRewardInter([&](bool watched) { answers.push_back(watched); });
  unit.FailShow();
  EXPECT_FALSE(Ads::IsShowing(AdsType::RWD_INTER));
  // No second LoadAd is needed before this request; the earlier load still serves after the failed
  // show.
  Ads::ShowRewardInter([&](bool watched) { answers.push_back(watched); });
  unit.Open();
  unit.Reward();
  unit.Close();
  EXPECT_THAT(answers, ElementsAre(false, true));
  // Two requests leave a single reward_inter: the failed show, which did not open, is not counted.
  EXPECT_THAT(Sent(), ElementsAre("reward_inter", "reward_inter_complete"));
}

TEST_F(ControllersTest, TheAppOpenUnitOfHighestOrderIsChosenUnlessTheRemoteSwitchPicksTheNetwork) {
  std::string format = Format("APP_OPEN", Display("ADMOB", 1) + ", " + Display("APPLOVIN", 5));
  StartAds({format}, "", twoNetworks);
  auto& controller = dynamic_cast<AppOpenAdsController&>(*Ads::GetAdsController(AdsType::APP_OPEN));
  EXPECT_EQ(controller.AppOpenAd(), &UnitOf(AdsType::APP_OPEN, AdsNetworkID::APPLOVIN).Self());
  // The unit that was not chosen is also switched off, so it takes no part in later shows.
  EXPECT_FALSE(UnitOf<orvix::ads::AppOpenAdsDisplayer>(AdsType::APP_OPEN, AdsNetworkID::ADMOB).Enabled());

  TearDown();
  SetUp();
  // No switch is set in the provider, so every remote read answers the caller's default. That
  // default leads to ADMOB, although APPLOVIN has the higher order.
  StartAds({format}, R"("appOpenAds": {"useRUConfig": true})", twoNetworks);
  auto& byRemote = dynamic_cast<AppOpenAdsController&>(*Ads::GetAdsController(AdsType::APP_OPEN));
  EXPECT_EQ(byRemote.AppOpenAd(), &UnitOf(AdsType::APP_OPEN, AdsNetworkID::ADMOB).Self());
}

TEST_F(ControllersTest, AtFirstLaunchTheFirstAppOpenAdLoadedInTimeIsShownAndLaterLaunchesShowNone) {
  // With showAtLaunch off, a show can come from the first-launch path alone, which is what the two
  // halves of the test compare.
  const std::string settings = R"("appOpenAds": {"skipAtFirstLaunch": false, "showAtLaunch": false})";
  engine::Preferences::Get().DeleteKey(AppOpenAdsController::kFirstLaunchKey);
  StartAds({Format("APP_OPEN", Display("ADMOB"))}, settings);
  // Starting the layer already writes the mark, before any ad has loaded. The fallback of 1 would
  // give a missing key away.
  EXPECT_EQ(engine::Preferences::Get().GetInt(AppOpenAdsController::kFirstLaunchKey, 1), 0);
  TestUnit& unit = UnitOf(AdsType::APP_OPEN);
  Frame();
  unit.LoadAd();
  // A second load in the same launch must not show again, hence the single Show below.
  unit.LoadAd();
  EXPECT_THAT(unit.calls, ElementsAre("Init", "Show"));

  // Same settings, a later launch: the preference says the first launch is over.
  TearDown();
  SetUp();
  // Written out so that this half does not depend on whether the mark from the first start
  // outlives TearDown and SetUp.
  engine::Preferences::Get().SetInt(AppOpenAdsController::kFirstLaunchKey, 0);
  StartAds({Format("APP_OPEN", Display("ADMOB"))}, settings);
  Frame();
  UnitOf(AdsType::APP_OPEN).LoadAd();
  EXPECT_THAT(UnitOf(AdsType::APP_OPEN).calls, ElementsAre("Init"));
}

// Both settings allow a launch ad and the key is deleted, so the time passed is what holds the ad
// back.
TEST_F(ControllersTest, AnAppOpenAdLoadedAfterTheLaunchTimeOutIsNotShown) {
  engine::Preferences::Get().DeleteKey(AppOpenAdsController::kFirstLaunchKey);
  StartAds({Format("APP_OPEN", Display("ADMOB"))},
           R"("appOpenAds": {"showAtLaunch": true, "skipAtFirstLaunch": false})");
  // If a frame steps a sixtieth of a second, these 360 frames make six seconds, more than the
  // layer waits for a launch ad.
  Frame(6 * 60);
  UnitOf(AdsType::APP_OPEN).LoadAd();
  EXPECT_THAT(UnitOf(AdsType::APP_OPEN).calls, ElementsAre("Init"));
}

TEST_F(ControllersTest, FullScreenAdsSilenceTheAppOpenAdAndRestartItsCoolDown) {
  StartAds({Format("REWARDED", Display("ADMOB")), Format("APP_OPEN", Display("ADMOB"))},
           R"("appOpenAds": {"skipAds": true, "skipAdsDuration": 20})");
  auto& appOpen = UnitOf<orvix::ads::AppOpenAdsDisplayer>(AdsType::APP_OPEN);
  TestUnit& rewarded = UnitOf(AdsType::REWARDED);
  EXPECT_EQ(appOpen.skipAdsDuration, 20);
  rewarded.LoadAd();
  Ads::ShowRewardAds([](bool) {});
  // The block holds from the request on, before the rewarded ad reports that it opened.
  EXPECT_FALSE(Ads::IsDisplayable(AdsType::APP_OPEN));
  EXPECT_FALSE(appOpen.Displayable());
  rewarded.Open();
  rewarded.Close();
  EXPECT_TRUE(Ads::IsDisplayable(AdsType::APP_OPEN));
  EXPECT_EQ(appOpen.NextShowTime(), engine::time::Now().AddSeconds(20));

  UnitOf(AdsType::APP_OPEN).LoadAd();
  // The ad is loaded and displayable again, but the 20 seconds have not passed. A jump of 21 is
  // the first whole second beyond them.
  EXPECT_FALSE(appOpen.Available());
  engine::time::JumpCalendar(21);
  EXPECT_TRUE(appOpen.Available());
}

TEST_F(ControllersTest, NativeSizesShowAndHideOnceAndOnlyNativeUnitsAreTaken) {
  // Equal orders on purpose: the tie goes to the entry listed first, here ADMOB.
  StartAds({Format("NATIVE", Display("ADMOB", 2) + ", " + Display("APPLOVIN", 2))}, "", twoNetworks);
  auto& controller = dynamic_cast<NativeAdsController&>(*Ads::GetAdsController(AdsType::NATIVE));
  auto& chosen = UnitOf<TestNativeUnit>(AdsType::NATIVE, AdsNetworkID::ADMOB);
  ASSERT_EQ(controller.NativeAd(), &chosen);
  EXPECT_THAT(testing_support::LoggedInfos(), testing::Contains(testing::HasSubstr("OnAllSet: TestNativeUnit")));
  EXPECT_TRUE(Ads::IsNativeAdsReady(NativeAdsType::MEDIUM));

  NativeAdsData medium(NativeAdsType::MEDIUM);
  // Hiding a size that is not shown must not reach the unit, so the calls below begin with Show.
  Ads::HideNative(medium);
  Ads::ShowNative(medium);
  Ads::ShowNative(medium);
  EXPECT_THAT(chosen.calls, ElementsAre("Show"));
  // Showing a size uses up its own ready flag and leaves those of the other sizes alone.
  EXPECT_FALSE(Ads::IsNativeAdsReady(NativeAdsType::MEDIUM));
  EXPECT_TRUE(Ads::IsNativeAdsReady(NativeAdsType::SMALL));
  Ads::HideNative(medium);
  Ads::HideNative(medium);
  EXPECT_THAT(chosen.calls, ElementsAre("Show", "Hide"));

  testing_support::ExpectLoggedError("NativeAdsController only accept NativeAdsDisplayer");
  // The unit carries the type NATIVE but is not of the native class, so it is the class that gets
  // it rejected. The error has to be announced first, and the count stays at the two units already
  // there.
  controller.AddDisplayer(std::make_shared<TestFullScreenUnit>(AdsType::NATIVE, Network(), orvix::DisplayConfig{}));
  EXPECT_EQ(controller.Displayers().size(), 2u);
}

TEST_F(ControllersTest, TheNativeHubFeedsTheReadyFlagsOfItsSizes) {
  StartAds({Format("NATIVE", Display("ADMOB"))});
  Ads::ShowNative(NativeAdsData(NativeAdsType::SMALL));
  EXPECT_FALSE(Ads::IsNativeAdsReady(NativeAdsType::SMALL));
  int notified = 0;
  struct Told {
    int* count;
    void On(Ads&) { ++*count; }
  } told{&notified};
  // The false asks for no call at once, so the count starts from zero and the load alone brings it
  // to 1.
  Ads::Subscribe(AdsType::NATIVE, Ads::Handler::Bind(told, &Told::On), false);
  // The hub names a size by its number as text: "0" sets the flag of SMALL here, and "1" below
  // clears that of MEDIUM.
  orvix::ads::NativeAdsEvent::OnAdLoaded()("0");
  EXPECT_TRUE(Ads::IsNativeAdsReady(NativeAdsType::SMALL));
  EXPECT_EQ(notified, 1);
  orvix::ads::NativeAdsEvent::OnAdLoadedFailed()("1", "native-unit");
  EXPECT_FALSE(Ads::IsNativeAdsReady(NativeAdsType::MEDIUM));
  EXPECT_THAT(Sent(), testing::Contains("native_load_failed"));
}

}  // namespace
}  // namespace ads_test

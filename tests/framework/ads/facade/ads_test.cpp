/*
 * Checks the static Ads facade as game code uses it: which networks and controllers a start
 * builds, how requests are answered, and how pausing, subscriptions and delayed calls behave.
 * Settings, remote switches and creators have to be in place before StartAds, because networks and
 * controllers are built from them there. After that, a request passes through the facade to a
 * controller and on to a test unit, whose events the test fires by hand. The facade is one shared
 * instance, and its static calls must also hold up before it exists.
 */
#include "framework/ads/facade/ads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/runtime/services.h"
#include "framework/ads/ads_fixture.h"
#include "framework/ads/controllers/interstitial_controller.h"
#include "logged_errors.h"

namespace ads_test {
namespace {

using orvix::NativeAdsType;
using testing::ElementsAre;
using testing::HasSubstr;

class AdsFacadeTest : public AdsTest {
 protected:
  // Built with the test object, before SetUp runs. That works because Format and Display are
  // static and do no more than join strings.
  const std::string rewarded = Format("REWARDED", Display("ADMOB"));
  const std::string interstitial = Format("INTERSTITIAL", Display("ADMOB"));
  const std::string rewardInter = Format("RWD_INTER", Display("ADMOB"));
};

// A handler the facade's observers call, which counts the calls of each instance.
struct Counter {
  void Told(Ads&) { ++calls; }
  // Handlers made from the same Counter compare equal, so Unsubscribe can be given a new one in
  // place of the one that was subscribed.
  Ads::Handler Handler() { return Ads::Handler::Bind(*this, &Counter::Told); }
  int calls = 0;
};

// The build switch outranks the ads settings, which list two formats and an enabled network here.
// The global config has to be written before StartAds for the layer to find it.
TEST_F(AdsFacadeTest, WithAdsOffInTheBuildNothingIsBuiltAndEveryRequestIsRefused) {
  WriteContent("GameAssets/GlobalConfig.json", R"({"selectedProfileId": 1, "adsEnabled": false})");
  StartAds({rewarded, interstitial});
  EXPECT_FALSE(Ads::IsDisplayable());
  EXPECT_EQ(Ads::GetAdsNetwork(AdsNetworkID::ADMOB), nullptr);
  EXPECT_EQ(Ads::GetAdsController(AdsType::REWARDED), nullptr);

  std::vector<bool> answers;
  Ads::ShowInterstitial("level_end", [&](bool shown) { answers.push_back(shown); });
  Ads::ShowRewardAds([&](bool watched) { answers.push_back(watched); });
  // One answer for two requests: the interstitial says false, while the rewarded callback is
  // dropped without a call.
  EXPECT_THAT(answers, ElementsAre(false));
  // The displayable flag cannot be raised while ads are off in the build.
  Ads::SetDisplayable(true);
  EXPECT_FALSE(Ads::IsDisplayable());
}

TEST_F(AdsFacadeTest, AFormatSwitchedOffRemotelyHasNoControllerAndRefusesRequests) {
  // Has to be set before StartAds, since the switch decides whether the controller is built at
  // all. The interstitial has no switch set and gets its default.
  switches->bools["disable_rewarded_ads"] = true;
  StartAds({rewarded, interstitial});
  EXPECT_THAT(testing_support::LoggedWarnings(), testing::Contains(HasSubstr("REWARDED is disabled by Remote Config")));
  EXPECT_EQ(Ads::GetAdsController(AdsType::REWARDED), nullptr);
  EXPECT_NE(Ads::GetAdsController(AdsType::INTERSTITIAL), nullptr);
  EXPECT_FALSE(Ads::IsDisplayable(AdsType::REWARDED));
  EXPECT_FALSE(Ads::IsAvailable(AdsType::REWARDED));
  // Stays false to the end: with no controller, a rewarded request is refused without telling the
  // caller.
  bool called = false;
  Ads::ShowRewardAds([&](bool) { called = true; });
  EXPECT_FALSE(called);
}

// Several faulty entries stand before the good one in the networks list, so a build that stopped
// at the first fault would leave ADMOB missing.
TEST_F(AdsFacadeTest, BuildErrorsSkipOnlyTheirEntry) {
  // Replaces the creator that SetUp registered for APPLOVIN with a name that yields no network. It
  // must come before StartAds, as must the errors announced below.
  orvix::ads::AdsFactory::SetNetworkCreator(AdsNetworkID::APPLOVIN, "NotANetwork");
  testing_support::ExpectLoggedError("NotANetwork must be a sub class of AdsNetwork");
  testing_support::ExpectLoggedError("USE_STUB_ADS not defined. Can not find creators of BANNER");
  StartAds({Format("BANNER", Display("STUB") + ", " + Display("ADMOB", 2)),
            Format("REWARDED", Display("ADMOB", 1, "first") + ", " + Display("ADMOB", 3, "second"))},
           "", R"([{"id": "AMAZON", "enabled": true}, {"id": "APPLOVIN", "enabled": true},
                   {"id": "STUB", "enabled": true}, {"id": "ADMOB", "enabled": true},
                   {"id": "IRONSRC", "enabled": false}])");
  // Zero means that both announced errors were in fact logged. AMAZON has no creator and counts as
  // a warning, so it is looked for separately.
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
  EXPECT_THAT(testing_support::LoggedWarnings(), testing::Contains(HasSubstr("Can not find creator of AMAZON")));
  EXPECT_EQ(Ads::GetAdsNetwork(AdsNetworkID::AMAZON), nullptr);
  EXPECT_EQ(Ads::GetAdsNetwork(AdsNetworkID::APPLOVIN), nullptr);
  EXPECT_EQ(Ads::GetAdsNetwork(AdsNetworkID::IRONSRC), nullptr);
  // Four displays over three networks' settings still start ADMOB just once.
  EXPECT_EQ(Network().inits, 1);

  // The stub's refusal leaves the banner with the other unit; a second entry of one network reuses the first,
  // which the controller holds and hears once.
  ASSERT_EQ(Ads::GetAdsController(AdsType::BANNER)->Displayers().size(), 1u);
  const auto& rewardUnits = Ads::GetAdsController(AdsType::REWARDED)->Displayers();
  ASSERT_EQ(rewardUnits.size(), 1u);
  EXPECT_EQ(rewardUnits[0]->Placement(), "first");
  UnitOf(AdsType::REWARDED).LoadAd();
  EXPECT_THAT(Sent(), testing::ElementsAre("rewarded_load"));
}

// Handlers live in scopes, one for each ad type and one without a type, and a change in one scope
// must not reach another.
TEST_F(AdsFacadeTest, AnInstantSubscriptionTellsTheWholeScopeAndTheGlobalFlagOnlyTheUnnamedOne) {
  StartAds({rewarded});
  Counter first, second, third, global;
  Ads::Subscribe(AdsType::REWARDED, first.Handler(), false);
  Ads::Subscribe(AdsType::REWARDED, second.Handler(), false);
  Ads::Subscribe(global.Handler(), false);
  // The true calls at once every handler of the REWARDED scope, not just the new one: first,
  // second and third get one call each, which makes 3, and global gets none.
  Ads::Subscribe(AdsType::REWARDED, third.Handler(), true);
  EXPECT_EQ(first.calls + second.calls + third.calls, 3);

  // Without a type this changes the global flag, so the REWARDED handlers keep their sum of 3.
  Ads::SetDisplayable(false);
  EXPECT_EQ(global.calls, 1);
  EXPECT_EQ(first.calls + second.calls + third.calls, 3);
  EXPECT_FALSE(Ads::IsDisplayable());

  Ads::Unsubscribe(AdsType::REWARDED, first.Handler());
  // First has left and stays at 1, while second goes from 1 to 2.
  Ads::SetDisplayable(AdsType::REWARDED, false);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 2);
  EXPECT_FALSE(Ads::IsDisplayable(AdsType::REWARDED));
}

// A second request while an ad of the format is on screen must not take the first one's answer.
TEST_F(AdsFacadeTest, ARequestWhileTheFormatIsShowingIsAnsweredFalseAndKeepsTheFirstCallback) {
  // With skipAds off, the interstitial can show straight after the start. Otherwise its cool-down
  // would refuse the first request and the test would not reach the second.
  StartAds({rewarded, interstitial, rewardInter}, R"("skipAds": false)");
  using Show = std::function<void(Ads::Completion)>;
  // Lambdas give the three calls one signature and pick the overload that takes just a callback,
  // so one loop can cover the formats.
  const std::vector<std::pair<AdsType, Show>> requests = {
      {AdsType::REWARDED, [](Ads::Completion done) { Ads::ShowRewardAds(std::move(done)); }},
      {AdsType::INTERSTITIAL, [](Ads::Completion done) { Ads::ShowInterstitial(std::move(done)); }},
      {AdsType::RWD_INTER, [](Ads::Completion done) { Ads::ShowRewardInter(std::move(done)); }}};
  for (const auto& [type, show] : requests) {
    SCOPED_TRACE(orvix::ToString(type));
    TestUnit& unit = UnitOf(type);
    unit.LoadAd();
    std::vector<std::string> answers;
    show([&](bool result) { answers.push_back(result ? "first true" : "first false"); });
    unit.Open();
    unit.Reward();
    // Placed between Reward and Close, when the first request has its result but has not delivered
    // it. A callback overwritten here would take that answer.
    show([&](bool result) { answers.push_back(result ? "second true" : "second false"); });
    unit.Close();
    // The second request is refused on the spot and so comes first in the list; the first keeps
    // its own callback and gets true.
    EXPECT_THAT(answers, ElementsAre("second false", "first true"));
    EXPECT_FALSE(Ads::IsShowing(type));
  }
}

// Pausing saves the running scale and sets 0. If the second pause saved again, it would store that
// 0, and resuming would leave the game stopped instead of at 0.5.
TEST_F(AdsFacadeTest, ASecondPauseKeepsTheTimeScaleTheFirstOneSaved) {
  StartAds({rewarded});
  engine::time::SetScale(0.5f);
  Ads::PauseGame();
  Ads::PauseGame();
  Frame();
  EXPECT_EQ(engine::time::Scale(), 0.f);
  EXPECT_TRUE(engine::Audio().IsPausedAll());
  // One resume undoes both pauses; they are not counted.
  Ads::ResumeGame();
  Frame();
  EXPECT_EQ(engine::time::Scale(), 0.5f);
  EXPECT_FALSE(engine::Audio().IsPausedAll());
}

// The force flag is used up by a show, not by a request, so a refused request leaves it set for
// the next one.
TEST_F(AdsFacadeTest, ForcingAnInterstitialPassesTheCoolDownOnceAndWaitsWhileNotDisplayable) {
  StartAds({interstitial});
  TestUnit& unit = UnitOf(AdsType::INTERSTITIAL);
  unit.LoadAd();
  // Still within the cool-down, as the refusal below shows. The calendar is not moved again, so
  // the later show can be owed to the flag alone.
  engine::time::JumpCalendar(30);
  std::vector<bool> answers;
  auto answer = [&](bool shown) { answers.push_back(shown); };
  Ads::ShowInterstitial(answer);
  EXPECT_THAT(answers, ElementsAre(false));

  Ads::SetDisplayable(AdsType::INTERSTITIAL, false);
  Ads::SetForceShowInterstitial(true);
  Ads::ShowInterstitial(answer);
  EXPECT_THAT(answers, ElementsAre(false, false));
  // The flag passes the cool-down but not the displayable switch, and it survives this refusal.
  EXPECT_TRUE(Ads::ForceShowInterstitial());

  Ads::SetDisplayable(AdsType::INTERSTITIAL, true);
  Ads::ShowInterstitial("level_end", answer);
  EXPECT_TRUE(Ads::IsShowing(AdsType::INTERSTITIAL));
  EXPECT_FALSE(Ads::ForceShowInterstitial());
  EXPECT_EQ(Ads::CustomAction(), "level_end");
  // Closing is enough to settle the request with true, even though the unit did not report that it
  // opened.
  unit.Close();
  EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(AdsFacadeTest, ResumingTheAppTellsThePauseHandlersAndAsksForAnAppOpenAdWhenThereIsAController) {
  std::vector<bool> heard;
  // Added before the layer starts and still heard afterwards, so the pause handlers do not depend
  // on the instance.
  Ads::onApplicationPause().Add([&](bool paused) { heard.push_back(paused); });
  StartAds({rewarded});
  Ads::Ins()->OnAppPause(true);
  // Resuming looks for an app open controller, and these settings build none; the call has to get
  // through without one.
  Ads::Ins()->OnAppPause(false);
  EXPECT_THAT(heard, ElementsAre(true, false));
  EXPECT_EQ(Ads::GetAdsController(AdsType::APP_OPEN), nullptr);
}

TEST_F(AdsFacadeTest, ResumingAsksTheChosenAppOpenUnitToShow) {
  StartAds({Format("APP_OPEN", Display("ADMOB"))});
  int willShow = 0;
  Ads::OnAppOpenAdWillShow().Add([&] { ++willShow; });
  // No pause came before and no ad was loaded, yet the unit is asked to show. Whether an ad is
  // ready is left to the unit here.
  Ads::Ins()->OnAppPause(false);
  EXPECT_EQ(willShow, 1);
  EXPECT_THAT(UnitOf(AdsType::APP_OPEN).calls, ElementsAre("Init", "Show"));
}

TEST_F(AdsFacadeTest, TheBannerSizeIsTheHeightOfTheBannerOnScreen) {
  StartAds({Format("BANNER", Display("ADMOB"))});
  EXPECT_EQ(Ads::BannerSize(), 0.f);
  UnitOf(AdsType::BANNER).LoadAd();
  // A loaded banner that no one asked for takes no room, so a layout that reads this value does
  // not shift on a load.
  EXPECT_EQ(Ads::BannerSize(), 0.f);
  Ads::ShowBanner();
  EXPECT_EQ(Ads::BannerSize(), 150.f);
  Ads::HideBanner();
  EXPECT_EQ(Ads::BannerSize(), 0.f);
}

// At scale 0 a delay on game time would not end, so the call must count real time.
TEST_F(AdsFacadeTest, ADelayedCallRunsOnRealTimeWhileTheGameIsStopped) {
  StartAds({rewarded});
  engine::time::SetScale(0);
  int runs = 0;
  Ads::CallDelay(1, [&] { ++runs; });
  // The call falls between frame 50 and frame 65, which fits a step of a sixtieth of a second: 50
  // frames make about 0.83 seconds and 65 about 1.08, on either side of the delay of 1.
  Frame(50);
  EXPECT_EQ(runs, 0);
  Frame(15);
  EXPECT_EQ(runs, 1);
}

// StartAds is left out on purpose, so each call has to cope without a started layer.
TEST_F(AdsFacadeTest, BeforeInitEveryQueryIsFalseAndAnInterstitialIsAnsweredFalse) {
  EXPECT_FALSE(Ads::IsAvailable(AdsType::REWARDED));
  EXPECT_FALSE(Ads::IsShowing(AdsType::BANNER));
  EXPECT_FALSE(Ads::IsNativeAdsReady(NativeAdsType::MEDIUM));
  EXPECT_EQ(Ads::BannerSize(), 0.f);
  // Starts as true so that the false below proves that the callback ran.
  bool answer = true;
  Ads::ShowInterstitial([&](bool shown) { answer = shown; });
  EXPECT_FALSE(answer);
}

}  // namespace
}  // namespace ads_test

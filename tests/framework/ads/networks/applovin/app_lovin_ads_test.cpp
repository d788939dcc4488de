/*
 * Checks the AppLovin adapter against a fake mediation SDK that writes each request it gets into a
 * list of strings, while the test plays the SDK's part by raising its callbacks. Some tests go
 * through the whole ad layer with StartStarted and look at the answers the game gets, the time
 * scale and the tracking events sent. Others take a single unit from MakeUnit, whose network
 * stands outside the layer. The native ads take another path: the adapter calls a plug-in class by
 * name, and the plug-in's messages come back to a named object and reach the listeners on a later
 * frame.
 */
#include "framework/ads/networks/applovin/app_lovin_ads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/device/plugin_bridge.h"
#include "fake_mediation.h"
#include "framework/ads/ads_fixture.h"
#include "framework/ads/networks/ads_event_hubs.h"
#include "framework/ads/networks/applovin/app_lovin_banner.h"
#include "framework/ads/networks/applovin/app_lovin_native_ad.h"
#include "framework/ads/networks/applovin/app_lovin_reward_ads.h"
#include "framework/ads/networks/applovin/native_app_lovin.h"
#include "framework/foundation/platform/app_display.h"
#include "logged_errors.h"
#include "services/ads/mediation_sdk.h"

namespace ads_test {
namespace {

using orvix::ads::AppLovinAds;
using orvix::ads::NativeAppLovin;
using services::FullScreenFormat;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The ad layer over the mediation adapter, whose SDK is a fake the test drives.
class AppLovinTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    orvix::ads::AdsFactory::SetNetworkCreator(AdsNetworkID::APPLOVIN, "AppLovinAds");
    // The fake has to be in place before a network is made, because the network listens to the
    // mediation that is set at that time.
    sdk = std::make_shared<FakeMediation>();
    services::SetMediation(sdk);
  }

  // Leaves the SDK asked to start but not yet started. The test decides when it has, by raising
  // onSdkInitialized.
  void Start(const std::vector<std::string>& formats, const std::string& settings = "") {
    StartAds(formats, settings, R"([{"id": "APPLOVIN", "enabled": true}])");
  }
  // Builds the JSON by joining strings, so the placements must not hold quotes or backslashes. A
  // unit without a second placement gets an empty one, not a missing field.
  static std::string Unit(const std::string& format, const std::string& placement,
                          const std::string& placement2nd = "") {
    return Format(format, R"({"networkId": "APPLOVIN", "placement": ")" + placement + R"(", "placement2nd": ")" +
                              placement2nd + R"("})");
  }
  // Throws if the layer's network is of another class, so a wrong registration ends the test here
  // and not in some later check.
  static AppLovinAds& Network() { return dynamic_cast<AppLovinAds&>(*Ads::GetAdsNetwork(AdsNetworkID::APPLOVIN)); }
  // Needs a unit of this type among the formats the layer was started with, as at() throws on a
  // missing key.
  static orvix::ads::AdsDisplayer& Displayer(AdsType type) { return *Network().Displayers().at(type); }
  // Starts the layer with its SDK started, and forgets the calls made so far.
  void StartStarted(const std::vector<std::string>& formats, const std::string& settings = "") {
    Start(formats, settings);
    sdk->onSdkInitialized();
    Frame(2);
    // Drops "Initialize" and the first loads, so that tests can compare the whole list with just
    // what their own steps caused.
    sdk->calls.clear();
  }
  // A unit of a network outside the layer, which was never asked to start, so the unit is initialised at once.
  std::shared_ptr<orvix::ads::AdsDisplayer> MakeUnit(AdsType type, const std::string& placement,
                                                     const std::string& placement2nd = "") {
    // Later calls in a test share this network, and with it the fake it was made for.
    if (!network) network = std::make_unique<AppLovinAds>();
    orvix::DisplayConfig config;
    config.placement = placement;
    config.placement2nd = placement2nd;
    return network->CreateAdsDisplayer(type, config);
  }
  // Raising one of these callbacks is how a test plays the SDK's answer for the format.
  services::FullScreenCallbacks& Rewarded() { return sdk->Callbacks(FullScreenFormat::Rewarded); }
  services::FullScreenCallbacks& Inter() { return sdk->Callbacks(FullScreenFormat::Interstitial); }

  std::shared_ptr<FakeMediation> sdk;
  // Made on first use, after the fake, so that it listens to it.
  std::unique_ptr<AppLovinAds> network;
};

TEST_F(AppLovinTest, UnitsMadeBeforeTheSdkStartsAreInitialisedOnceItHasAndTheNativeSettingsAreSetThen) {
  // Registered out of the formats' own order, to tell the registry's order from it.
  Start({Unit("REWARDED", "reward"), Unit("INTERSTITIAL", "inter")});
  EXPECT_TRUE(Network().PendingInit());
  EXPECT_EQ(Network().ToString(), "applovin");
  EXPECT_THAT(sdk->calls, ElementsAre("Initialize"));
  // The native settings are still absent at this point. They are filled in when the SDK reports
  // its start, together with the first loads.
  EXPECT_FALSE(NativeAppLovin::Ins()->Config().has_value());

  sdk->onSdkInitialized();
  EXPECT_FALSE(Network().PendingInit());
  // In the registry's order: the rewarded unit was registered first.
  EXPECT_THAT(sdk->calls, ElementsAre("Initialize", "RewardedLoad reward", "InterLoad inter"));
  ASSERT_TRUE(NativeAppLovin::Ins()->Config().has_value());
  EXPECT_EQ(NativeAppLovin::Ins()->Config()->delayRefreshSeconds, 30);

  // The callback is one-shot; a unit made afterwards is initialised at once.
  sdk->onSdkInitialized();
  // The count stays at three, so a second report of the start neither loads the units again nor
  // adds any other call.
  EXPECT_EQ(sdk->calls.size(), 3u);
  orvix::DisplayConfig late;
  late.placement = "late";
  Network().CreateAdsDisplayer(AdsType::REWARDED, late);
  EXPECT_EQ(sdk->calls.back(), "RewardedLoad late");
}

TEST_F(AppLovinTest, TheMediationDebuggerShowsOnlyInDebugModeWithItsSwitchOn) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    // The switch is on in both rounds and only the debug mode changes, so that alone decides
    // between no call and one.
    Start({}, R"("maxSDKDebug": true)");
    // Has to come before the SDK reports its start, because that is when the debugger is opened.
    Ads::SetDebugMode(debug);
    sdk->onSdkInitialized();
    // Counts one kind of call only, so the other calls of the start do not matter here.
    EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "ShowMediationDebugger"), debug ? 1 : 0);
    TearDown();
    SetUp();
  }
}

TEST_F(AppLovinTest, ARewardedInterstitialIsNotServed) {
  EXPECT_THROW(
      {
        try {
          MakeUnit(AdsType::RWD_INTER, "");
        } catch (const std::runtime_error& error) {
          // EXPECT_THROW looks only at the type, so the message is checked inside and the
          // exception is then thrown on for the outer check.
          EXPECT_STREQ(error.what(), "USE_MAX_SDK not defined. Can not find creators of RWD_INTER");
          throw;
        }
      },
      std::runtime_error);
}

TEST_F(AppLovinTest, TheInterstitialLoadsAndShowsTheSecondUnitOnlyWhenItHasOne) {
  struct Case {
    std::string placement2nd;
    bool firstReady, secondReady;
    std::vector<std::string> loads;
    bool available;
    std::string shown;
  };
  // The cases show that both units are loaded as soon as the unit is made, not the second only
  // after the first has failed. When both are ready the first is shown, and the second gets its
  // turn only when it alone is ready.
  const std::vector<Case> cases{
      {"", false, false, {"InterLoad a"}, false, ""},
      {"", true, false, {"InterLoad a"}, true, "InterShow a"},
      {"b", false, true, {"InterLoad a", "InterLoad b"}, true, "InterShow b"},
      {"b", true, true, {"InterLoad a", "InterLoad b"}, true, "InterShow a"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.placement2nd + (test.firstReady ? " first" : "") + (test.secondReady ? " second" : ""));
    // The network and the fake serve all the cases, so the calls of the case before must be
    // cleared.
    sdk->calls.clear();
    sdk->ready = {{{FullScreenFormat::Interstitial, "a"}, test.firstReady},
                  {{FullScreenFormat::Interstitial, "b"}, test.secondReady},
                  {{FullScreenFormat::Interstitial, ""}, test.secondReady}};
    auto unit = MakeUnit(AdsType::INTERSTITIAL, "a", test.placement2nd);
    EXPECT_EQ(sdk->calls, test.loads);
    EXPECT_EQ(unit->Available(), test.available);
    sdk->calls.clear();
    int hides = 0;
    unit->onAdsHide.Add([&] { ++hides; });
    unit->Show();
    if (test.shown.empty()) {
      EXPECT_TRUE(sdk->calls.empty());
      // The hide is raised inside Show, with no frame stepped, so a caller waiting for the end of
      // the ad is not left hanging.
      EXPECT_EQ(hides, 1) << "no ad to show ends the show at once";
    } else {
      EXPECT_THAT(sdk->calls, ElementsAre(test.shown));
      EXPECT_EQ(hides, 0);
    }
  }
}

TEST_F(AppLovinTest, AnInterstitialWithNoAdAtShowTimeOrAFailedDisplayAnswersFalseAndReloadsOnFailure) {
  StartStarted({Unit("INTERSTITIAL", "inter")}, R"("skipAds": false)");
  std::vector<bool> answers;
  Ads::ShowInterstitial("level_end", [&](bool shown) { answers.push_back(shown); });
  // Nothing is ready, so the answer comes inside the call. The call list compared further down
  // also shows that this attempt neither showed nor loaded anything.
  EXPECT_THAT(answers, ElementsAre(false));

  sdk->ready[{FullScreenFormat::Interstitial, "inter"}] = true;
  Ads::ShowInterstitial("level_end", [&](bool shown) { answers.push_back(shown); });
  EXPECT_THAT(sdk->calls, ElementsAre("InterShow inter"));
  // A failed display ends the show just as a close does: the caller is answered once with false,
  // the unit loads again and the format no longer counts as showing.
  Inter().displayFailed("inter", {-23, "display failed"}, {});
  EXPECT_THAT(answers, ElementsAre(false, false));
  EXPECT_THAT(sdk->calls, ElementsAre("InterShow inter", "InterLoad inter"));
  EXPECT_FALSE(Ads::IsShowing(AdsType::INTERSTITIAL));
}

TEST_F(AppLovinTest, AShownInterstitialPausesTheGameAndItsCloseResumesReloadsAndAnswersTrue) {
  StartStarted({Unit("INTERSTITIAL", "inter")}, R"("skipAds": false)");
  sdk->ready[{FullScreenFormat::Interstitial, "inter"}] = true;
  std::vector<bool> answers;
  Ads::ShowInterstitial("level_end", [&](bool shown) { answers.push_back(shown); });
  Inter().displayed("inter", {});
  // Lets the pause take effect before the time scale is read. The same wait follows the close.
  Frame(2);
  EXPECT_EQ(engine::time::Scale(), 0);
  Inter().revenuePaid("inter", {"Simulator", "inter", "INTER", 0.25});
  EXPECT_THAT(Sent(), Contains("ad_impression"));
  // The close does three things: it gives the game its time back, answers the caller and asks for
  // the next ad, which is the last call in the list.
  Inter().hidden("inter", {});
  Frame(2);
  EXPECT_EQ(engine::time::Scale(), 1);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(sdk->calls.back(), "InterLoad inter");
}

TEST_F(AppLovinTest, ARewardedAdIsWatchedOnlyWhenTheRewardCameBeforeTheClose) {
  for (bool rewarded : {false, true}) {
    SCOPED_TRACE(rewarded);
    StartStarted({Unit("REWARDED", "reward")});
    sdk->ready[{FullScreenFormat::Rewarded, "reward"}] = true;
    std::vector<bool> answers;
    std::vector<std::string> events;
    auto& unit = Displayer(AdsType::REWARDED);
    // The unit's own events are recorded beside the caller's answer, to show that either
    // "completed" or "cancel" is raised, never both, and that "hide" follows it.
    unit.onAdsShowCompleted.Add([&] { events.push_back("completed"); });
    unit.onAdsCancel.Add([&] { events.push_back("cancel"); });
    unit.onAdsHide.Add([&] { events.push_back("hide"); });
    Ads::ShowRewardAds([&](bool watched) { answers.push_back(watched); });
    // A reward from an earlier ad does not count: the display clears it.
    Rewarded().rewardReceived("reward", "coins", 1);
    Rewarded().displayed("reward", {});
    // In the round without this reward, the one sent before the display is the only one there is,
    // so a unit that failed to clear it would answer true.
    if (rewarded) Rewarded().rewardReceived("reward", "coins", 1);
    Rewarded().hidden("reward", {});
    // Checked without stepping a frame, so the answer is given while the SDK's close callback is
    // still running.
    EXPECT_THAT(answers, ElementsAre(rewarded));
    EXPECT_THAT(events, ElementsAre(rewarded ? "completed" : "cancel", "hide"));
    EXPECT_EQ(sdk->calls.back(), "RewardedLoad reward");
    TearDown();
    SetUp();
  }
}

TEST_F(AppLovinTest, ARewardedDisplayFailureAnswersFalseAndReloads) {
  StartStarted({Unit("REWARDED", "reward")});
  sdk->ready[{FullScreenFormat::Rewarded, "reward"}] = true;
  std::vector<bool> answers;
  Ads::ShowRewardAds([&](bool watched) { answers.push_back(watched); });
  Rewarded().displayFailed("reward", {-23, "display failed"}, {});
  EXPECT_THAT(answers, ElementsAre(false));
  // The new load is asked for when the display fails, since no close will follow to do it.
  EXPECT_THAT(sdk->calls, ElementsAre("RewardedShow reward", "RewardedLoad reward"));
}

TEST_F(AppLovinTest, ARewardedUnitIsAlwaysAvailableInADevelopmentBuild) {
  auto unit = MakeUnit(AdsType::REWARDED, "reward");
  EXPECT_FALSE(unit->Available());
  orvix::app_display::SetDevelopmentBuild(true);
  EXPECT_TRUE(unit->Available());
  // The flag is global, so it is put back before the last check. That check then rests on the
  // SDK's own readiness, and later tests are not affected.
  orvix::app_display::SetDevelopmentBuild(false);
  sdk->ready[{FullScreenFormat::Rewarded, "reward"}] = true;
  EXPECT_TRUE(unit->Available());
}

TEST_F(AppLovinTest, LoadFailuresRetryAfterTheirDelay) {
  StartStarted({Unit("REWARDED", "reward"), Unit("INTERSTITIAL", "inter")});
  int failures = 0;
  Displayer(AdsType::REWARDED).onAdsLoadFailed.Add([&](int code, const std::string& message) {
    EXPECT_EQ(code, 204);
    EXPECT_EQ(message, "No Fill");
    ++failures;
  });
  Rewarded().loadFailed("reward", {204, "No Fill"});
  Inter().loadFailed("inter", {204, "No Fill"});
  // The listener on the rewarded unit hears only its own failure, although the interstitial failed
  // with the same code and message.
  EXPECT_EQ(failures, 1);
  // At 60 frames a second this is about 2.8 s, just short of the three-second delay. The 20 frames
  // after it end at about 3.2 s, when both units have loaded again.
  Frame(170);
  EXPECT_TRUE(sdk->calls.empty()) << "not before 3 s";
  Frame(20);
  EXPECT_THAT(sdk->calls, testing::UnorderedElementsAre("RewardedLoad reward", "InterLoad inter"));
}

TEST_F(AppLovinTest, TheBannerIsCreatedAtTheBottomAndIsTwiceItsAdaptiveHeightTallAt320Dpi) {
  StartStarted({});
  auto unit = MakeUnit(AdsType::BANNER, "banner");
  // The banner is created first and its parameter and background colour are set on it afterwards.
  // Nothing is shown until Show is called.
  EXPECT_THAT(sdk->calls, ElementsAre("CreateBanner banner", "SetBannerExtraParameter banner adaptive_banner true",
                                      "SetBannerBackgroundColor banner #000000"));
  orvix::app_display::SetScreenDpi(320);
  sdk->bannerHeightDp = 50;
  // At 320 dpi one density-independent pixel is 320 / 160 = 2 screen pixels, so 50 of them are 100
  // tall. The width is reported as 0.
  EXPECT_EQ(unit->Size(), glm::vec2(0, 100));
  sdk->banner.loaded("banner");
  EXPECT_TRUE(unit->IsAdReady());
  // The latest answer counts: a failure after a successful load makes the banner not ready again.
  sdk->banner.loadFailed("banner", {204, "No Fill"});
  EXPECT_FALSE(unit->IsAdReady());
  sdk->calls.clear();
  unit->Show();
  unit->Hide();
  EXPECT_THAT(sdk->calls, ElementsAre("ShowBanner banner", "HideBanner banner"));
}

TEST_F(AppLovinTest, AnAppOpenUnitListensOnlyOnceEnabledAndIsReadyFromItsLoadUntilItCloses) {
  auto unit = MakeUnit(AdsType::APP_OPEN, "open");
  EXPECT_TRUE(sdk->calls.empty());
  auto& appOpen = dynamic_cast<orvix::ads::AppOpenAdsDisplayer&>(*unit);
  // Making the unit causes no call at all. It must be enabled and then initialised before it loads
  // and hears its callbacks.
  appOpen.SetEnabled(true);
  appOpen.Init();
  EXPECT_THAT(sdk->calls, ElementsAre("AppOpenLoad open"));
  auto& callbacks = sdk->Callbacks(FullScreenFormat::AppOpen);
  callbacks.loaded("open");
  EXPECT_TRUE(unit->IsAdReady());
  // The unit holds itself ready from the loaded callback, but Show also asks the SDK. The fake
  // still says no, so the unit loads again and shows nothing.
  unit->Show();
  EXPECT_THAT(sdk->calls, ElementsAre("AppOpenLoad open", "AppOpenLoad open")) << "not ready in the SDK: load";
  sdk->ready[{FullScreenFormat::AppOpen, "open"}] = true;
  unit->Show();
  EXPECT_EQ(sdk->calls.back(), "AppOpenShow open");
  // The close clears the unit's readiness and asks for the next ad in one step.
  callbacks.hidden("open", {});
  EXPECT_FALSE(unit->IsAdReady());
  EXPECT_EQ(sdk->calls.back(), "AppOpenLoad open");
  EXPECT_THAT(testing_support::LoggedInfos(), Contains(HasSubstr("AppOpen_OnAdHiddenEvent")));
}

// The plug-in class, recording its calls.
struct NativePlugin {
  // Must be made before the unit that calls it is initialised. The handlers hold a pointer to this
  // object, so it has to live for as long as the class may be called.
  NativePlugin() {
    engine::RegisterNativeClass(NativeAppLovin::applovinAdsHelperClassName)
        .Method("InitNativeAds", [this](const engine::NativeArguments& args) { return Record("InitNativeAds", args); })
        .Method("IsNativeAdsReady",
                [this](const engine::NativeArguments& args) {
                  Record("IsNativeAdsReady", args);
                  // Only slot 1 is ready, so a test can tell whether the adapter asks with the
                  // right slot number.
                  return engine::Value(args[0].AsInt() == 1);
                })
        .Method("ShowNativeAds", [this](const engine::NativeArguments& args) { return Record("ShowNativeAds", args); })
        .Method("HideNativeAds", [this](const engine::NativeArguments& args) { return Record("HideNativeAds", args); });
  }
  // Writes the call as its name and a JSON list, so that types show as well: a colour sent as text
  // has quotes and a number has none. The empty value it returns stands for a method without a
  // result.
  engine::Value Record(const std::string& name, const engine::NativeArguments& args) {
    engine::Value list = engine::Value::MakeArray();
    for (const engine::Value& arg : args) list.Append(arg);
    calls.push_back(name + " " + engine::ToJson(list));
    return {};
  }
  std::vector<std::string> calls;
};

TEST_F(AppLovinTest, TheNativeUnitDrivesThePluginWithFlooredRectanglesAndUpperCaseColours) {
  NativePlugin plugin;
  auto unit = MakeUnit(AdsType::NATIVE, "n1", "n2");
  EXPECT_TRUE(plugin.calls.empty()) << "not enabled";
  auto& native = dynamic_cast<orvix::ads::AppLovinNativeAd&>(*unit);
  native.SetEnabled(true);
  native.Init();
  // Each placement goes in a list of its own, the first for slot 0, SMALL, and the second for slot
  // 1, MEDIUM.
  EXPECT_THAT(plugin.calls, ElementsAre(R"(InitNativeAds [["n1"],["n2"]])"));
  EXPECT_FALSE(native.IsAdsReady(orvix::NativeAdsType::SMALL));
  EXPECT_TRUE(native.IsAdsReady(orvix::NativeAdsType::MEDIUM));

  native.adsData = orvix::NativeAdsData(orvix::NativeAdsType::MEDIUM);
  // Left, top, width and height are cut down to 10, 20, 300 and 150, and the plug-in gets them
  // with the top first: 20, 10, 300, 150.
  native.adsData.rect = orvix::AdsRect(10.9f, 20.5f, 300.99f, 150.2f);
  // Each channel is scaled to 255 and rounded: 0.5 gives 127.5, so 128 or 80 in hexadecimal, and
  // below 0.1 gives 25.5, so 26 or 1A, and 0.8 gives 204 or CC. The alpha is left out.
  native.adsData.textColor = engine::Color{1, 0.5f, 0, 1};
  native.adsData.actionColor = engine::Color{0.1f, 0.8f, 1, 1};
  plugin.calls.clear();
  native.Show();
  native.Hide();
  EXPECT_THAT(plugin.calls,
              ElementsAre(R"(ShowNativeAds [1,20,10,300,150,"#FF8000","#1ACCFF"])", R"(HideNativeAds [1])"));
}

TEST_F(AppLovinTest, ThePluginsMessagesReachTheNativeHubOnTheMainThreadAndTheRevenueIsReported) {
  StartStarted({});
  NativeAppLovin& bridge = *NativeAppLovin::Ins();
  Frame();
  // The plug-in addresses its messages to an object by this name, so the name is part of the
  // contract with it.
  EXPECT_EQ(bridge.Owner().Name(), "Orvix_NativeAppLovin");

  std::vector<std::string> heard;
  orvix::ads::NativeAdsEvent::OnAdLoaded().Add([&](const std::string& key) { heard.push_back("loaded " + key); });
  orvix::ads::NativeAdsEvent::OnAdLoadedFailed().Add(
      [&](const std::string& key, const std::string& unit) { heard.push_back("failed " + key + " " + unit); });
  orvix::ads::NativeAdsEvent::onAdsPaidEvent().Add([&](const orvix::tracking::AdsValue& value) {
    // Despite its name, ValueMicros holds whole currency units here: the plug-in's 1234,5
    // millionths are heard as 0.001234, at the six decimals std::to_string prints.
    heard.push_back("paid " + value.AdsFormat + " " + value.AdUnit + " " + std::to_string(value.ValueMicros));
  });
  engine::SendMessageToObject("Orvix_NativeAppLovin", "OnNativeAdLoaded", "0");
  // Underscores part the fields. This one is read as key 1 and unit unitX, and the paid message
  // below has five fields, the amount third with a comma in it.
  engine::SendMessageToObject("Orvix_NativeAppLovin", "OnNativeLoadedAdFailed", "1_unitX");
  engine::SendMessageToObject("Orvix_NativeAppLovin", "OnNativeAdPaid", "unitA_srcB_1234,5_USD_1");
  EXPECT_TRUE(heard.empty()) << "raised on the main thread's next drain";
  Frame(2);
  EXPECT_THAT(heard, ElementsAre("loaded 0", "failed 1 unitX", "paid native unitA 0.001234"));

  // The two messages below are malformed: one has no underscore and so no unit, the other has
  // three fields where five are needed. Each is logged as an error and raises no event, so the
  // count stays at three.
  testing_support::ExpectLoggedError("names no ad unit");
  testing_support::ExpectLoggedError("fewer than five fields");
  engine::SendMessageToObject("Orvix_NativeAppLovin", "OnNativeLoadedAdFailed", "1");
  engine::SendMessageToObject("Orvix_NativeAppLovin", "OnNativeAdPaid", "unitA_srcB_12");
  Frame(2);
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(AppLovinTest, NativeRevenueIsReportedWithTheDollarAsCurrency) {
  StartStarted({});
  auto unit = MakeUnit(AdsType::NATIVE, "");
  // Paid in EUR but reported in USD: the currency passed in is not used, and the amount goes out
  // unchanged as 0.5.
  static_cast<orvix::ads::AppLovinNativeAd&>(*unit).OnPaidEvent({"unitA", "native", "srcB", 0.5, "EUR", 1});
  EXPECT_EQ(SentWithParameters("ad_impression"),
            "<ad_impression> (ad_platform,AppLovin)|(medium,applovin)|(ad_source,srcB)|(ad_unit_name,unitA)|"
            "(ad_format,native)|(currency,USD)|(value,0.5)|");
}

TEST_F(AppLovinTest, EveryFormatReportsItsRevenueWithTheNetworkTheAdsSourceUnitFormatAndTheDollar) {
  using Info = services::MediationAdInfo;
  struct Case {
    AdsType type;
    std::function<void(FakeMediation&, const Info&)> pay;
  };
  // Makes the payment step for one full-screen format. The banner has callbacks of its own in the
  // fake, so its case is written out.
  auto fullScreen = [](FullScreenFormat format) {
    return [format](FakeMediation& fake, const Info& info) { fake.Callbacks(format).revenuePaid(info.adUnitId, info); };
  };
  const Case cases[] = {
      {AdsType::BANNER, [](FakeMediation& fake, const Info& info) { fake.banner.revenuePaid(info.adUnitId, info); }},
      {AdsType::INTERSTITIAL, fullScreen(FullScreenFormat::Interstitial)},
      {AdsType::REWARDED, fullScreen(FullScreenFormat::Rewarded)},
      {AdsType::APP_OPEN, fullScreen(FullScreenFormat::AppOpen)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(orvix::ToString(c.type));
    StartStarted({});
    auto unit = MakeUnit(c.type, "unitQ");
    // An app-open unit does not listen until it is enabled and initialised, so without this its
    // revenue would go unheard. The other units listen from the moment they are made.
    if (auto* appOpen = dynamic_cast<orvix::ads::AppOpenAdsDisplayer*>(unit.get())) {
      appOpen->SetEnabled(true);
      appOpen->Init();
    }
    // The format text is not one the adapter could make up from the unit's type, so finding it in
    // the event shows that it is passed through. The amount is exact in binary and prints as
    // 0.125.
    c.pay(*sdk, {"SourceZ", "unitQ", "FORMAT_Y", 0.125});
    EXPECT_EQ(SentWithParameters("ad_impression"),
              "<ad_impression> (ad_platform,AppLovin)|(medium,applovin)|(ad_source,SourceZ)|(ad_unit_name,unitQ)|"
              "(ad_format,FORMAT_Y)|(currency,USD)|(value,0.125)|");
    unit.reset();
    // SetUp installs a new fake, while MakeUnit keeps a network it already has. Left in place, the
    // old one would go on listening to the old fake and the next case's revenue would never reach
    // it.
    network.reset();
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace ads_test

/*
 * Drives the public Ads calls through the AppLovin adapter into an AdSimulator, which answers load
 * and show requests as a real SDK would and draws its ads as scene objects. A test installs a
 * simulator with Simulate, starts the layer, then steps frames, since the simulator's answers
 * arrive in later frames and not inside the call. The fixture writes each full-screen callback
 * into one list of strings, so a test can check both what was answered and in which order. Other
 * tests look at the drawn card, banner and native rectangles, or at how the simulator's settings
 * are read.
 */
#include "services/ads/ad_simulator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "framework/ads/ads_fixture.h"
#include "framework/ads/networks/applovin/native_app_lovin.h"
#include "logged_errors.h"
#include "services/ads/native_ads_plugin.h"

namespace ads_test {
namespace {

using services::AdSimulator;
using services::AdSimulatorSettings;
using services::FullScreenFormat;
using testing::ElementsAre;

// The ad layer over the mediation adapter and the simulator behind it.
class AdSimulatorTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    orvix::ads::AdsFactory::SetNetworkCreator(AdsNetworkID::APPLOVIN, "AppLovinAds");
  }
  // Must run before StartLayer, which hooks its listeners to this simulator. The fixture keeps a
  // shared pointer so that a test can also click or close the card directly.
  void Simulate(AdSimulatorSettings settings) {
    simulator = std::make_shared<AdSimulator>(settings);
    services::SetMediation(simulator);
  }
  // Starts the layer with a rewarded and an interstitial unit and lets the SDK start and load.
  void StartLayer() {
    // One test starts the layer several times on the same fixture object, so what an earlier start
    // left in the list has to go.
    heard.clear();
    StartAds(
        {Format("REWARDED", Display("APPLOVIN", 1, "reward")), Format("INTERSTITIAL", Display("APPLOVIN", 1, "inter"))},
        R"("skipAds": false)", R"([{"id": "APPLOVIN", "enabled": true}])");
    // The listeners are added after the start but before the first frame is stepped. Even with a
    // load delay of zero the load answers come in a later frame, so none is missed.
    for (FullScreenFormat format : {FullScreenFormat::Rewarded, FullScreenFormat::Interstitial}) {
      auto& callbacks = simulator->Callbacks(format);
      callbacks.loaded.Add([this](const std::string& unit) { heard.push_back("loaded " + unit); });
      callbacks.loadFailed.Add([this](const std::string& unit, const services::MediationError& error) {
        heard.push_back("load failed " + unit + " " + std::to_string(error.code));
      });
      callbacks.displayed.Add(
          [this](const std::string&, const services::MediationAdInfo&) { heard.push_back("displayed"); });
      callbacks.displayFailed.Add(
          [this](const std::string& unit, const services::MediationError& error, const services::MediationAdInfo&) {
            heard.push_back("display failed " + unit + " " + error.message);
          });
      callbacks.revenuePaid.Add([this](const std::string&, const services::MediationAdInfo& info) {
        heard.push_back("revenue " + std::to_string(info.revenue));
      });
      callbacks.rewardReceived.Add([this](const std::string&, const std::string&, int) { heard.push_back("reward"); });
      callbacks.hidden.Add([this](const std::string&, const services::MediationAdInfo&) { heard.push_back("hidden"); });
      callbacks.clicked.Add(
          [this](const std::string&, const services::MediationAdInfo&) { heard.push_back("clicked"); });
    }
    Frame(4);
  }
  // Gives the text at a path under the ad card. A missing card, a missing label and an empty text
  // all give "", so a test that expects "" should first assert that the card is up. An object
  // found at the path must have a Text on or below it.
  std::string CardText(const std::string& path) const {
    engine::SceneObject* card = engine::World::Get().FindObject("TestAdCard");
    engine::SceneObject* label = card ? card->Find(path) : nullptr;
    return label ? label->GetComponentInChildren<engine::Text>()->GetText() : "";
  }

  std::shared_ptr<AdSimulator> simulator;
  std::vector<std::string> heard;
};

// Settings that keep the tests short: loads finish within StartLayer's four frames and the
// countdown ends after about 60 frames. The revenue of 0.5 is exact in binary and is heard as
// "0.500000", the six decimals of std::to_string.
AdSimulatorSettings Quick() {
  AdSimulatorSettings settings;
  settings.loadDelaySeconds = 0;
  settings.countdownSeconds = 1;
  settings.revenue = 0.5;
  return settings;
}

TEST_F(AdSimulatorTest, AWatchedRewardedAdAnswersDisplayedRevenueRewardThenHiddenAndGrants) {
  Simulate(Quick());
  StartLayer();
  EXPECT_THAT(heard, testing::UnorderedElementsAre("loaded reward", "loaded inter"));
  heard.clear();
  std::vector<bool> answers;
  Ads::ShowRewardAds([&](bool watched) { answers.push_back(watched); });
  EXPECT_TRUE(heard.empty()) << "never inside the call";
  Frame(2);
  ASSERT_TRUE(simulator->CardShown());
  EXPECT_EQ(CardText("Marker"), "Test ad");
  // After two frames about 0.97 s of the one second is left and the label still reads 1, so a
  // started second counts as a whole one.
  EXPECT_EQ(CardText("Countdown"), "1");
  // With the two frames before, this makes 64 frames, a little over the one second of the
  // countdown, after which the label is empty.
  Frame(62);
  EXPECT_EQ(CardText("Countdown"), "");
  simulator->ClickCard();
  simulator->CloseCard();
  EXPECT_FALSE(simulator->CardShown());
  // The card is gone at once, but the callbacks of the click and the close need frames to arrive.
  // The adapter also asks for a new ad on the close, and with no load delay its "loaded" falls
  // within these four frames.
  Frame(4);
  EXPECT_THAT(heard, ElementsAre("displayed", "revenue 0.500000", "clicked", "reward", "hidden", "loaded reward"));
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdSimulatorTest, ARewardedAdClosedBeforeItsCountDownEndsGrantsNothing) {
  Simulate(Quick());
  StartLayer();
  heard.clear();
  std::vector<bool> answers;
  Ads::ShowRewardAds([&](bool watched) { answers.push_back(watched); });
  // Half a second, so half the countdown is left when the card closes. The revenue is still paid,
  // as it belongs to the display, but no reward comes and the caller hears false.
  Frame(30);
  simulator->CloseCard();
  Frame(4);
  EXPECT_THAT(heard, ElementsAre("displayed", "revenue 0.500000", "hidden", "loaded reward"));
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(AdSimulatorTest, AFullScreenAdPausesTheAppStopsTheGameAndHoldsRealTimeTweensUntilItCloses) {
  Simulate(Quick());
  StartLayer();
  std::vector<bool> pauses;
  Ads::onApplicationPause().Add([&](bool paused) { pauses.push_back(paused); });
  engine::SceneObject& thing = engine::World::Get().CreateObject("Thing");
  // A real-time tween ignores the time scale, so a scale of zero alone would not stop it. That
  // makes it the probe for the separate hold that a full-screen ad puts on such tweens.
  engine::tween::MoveX(thing, 100, 1).InRealTime();

  Ads::ShowInterstitial("level_end", [](bool) {});
  Frame(6);
  ASSERT_TRUE(simulator->CardShown());
  EXPECT_THAT(pauses, ElementsAre(true));
  EXPECT_EQ(engine::time::Scale(), 0);
  const float held = thing.Position().x;
  // Two seconds, twice the tween's length, so a tween that was not held would have reached 100 by
  // now. The check that the held position is below 100 rules out one that had simply finished
  // before the ad came up.
  Frame(120);
  EXPECT_FLOAT_EQ(thing.Position().x, held);
  EXPECT_LT(held, 100);

  simulator->CloseCard();
  Frame(4);
  EXPECT_THAT(pauses, ElementsAre(true, false));
  EXPECT_EQ(engine::time::Scale(), 1);
  // Together with the four frames above this is more than the tween's whole second, so it reaches
  // 100 however little it had moved before the ad.
  Frame(60);
  EXPECT_FLOAT_EQ(thing.Position().x, 100);
}

TEST_F(AdSimulatorTest, ShowingAUnitWithNoLoadedAdAnswersDisplayFailedLater) {
  Simulate(Quick());
  StartLayer();
  heard.clear();
  // Goes straight to the simulator, since the layer would not ask for a unit it does not know. In
  // the line heard, the first "display failed" is the listener's prefix and the last one is the
  // error's own message.
  simulator->Show(FullScreenFormat::Rewarded, "never_loaded");
  Frame();
  EXPECT_TRUE(heard.empty());
  Frame(2);
  EXPECT_THAT(heard, ElementsAre("display failed never_loaded display failed"));
  EXPECT_FALSE(simulator->CardShown());
}

TEST_F(AdSimulatorTest, SettingsGiveNoFillFailedDisplaysAndSlowLoads) {
  AdSimulatorSettings noFill = Quick();
  noFill.noFill = true;
  Simulate(noFill);
  StartLayer();
  EXPECT_THAT(heard, testing::UnorderedElementsAre("load failed reward 204", "load failed inter 204"));
  EXPECT_FALSE(Ads::IsAvailable(AdsType::REWARDED));
  // Tearing down and setting up by hand gives the next settings a fresh layer. The pairs stay
  // balanced, because the test framework still runs its own SetUp before the test and TearDown
  // after it.
  TearDown();
  SetUp();

  AdSimulatorSettings failing = Quick();
  failing.failDisplay = true;
  Simulate(failing);
  StartLayer();
  heard.clear();
  std::vector<bool> answers;
  Ads::ShowRewardAds([&](bool watched) { answers.push_back(watched); });
  // Long enough for the failure to arrive but short of the answer to the reload that follows it,
  // which would add a "loaded reward" to the list.
  Frame(3);
  EXPECT_THAT(heard, ElementsAre("display failed reward display failed"));
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_FALSE(simulator->CardShown());
  TearDown();
  SetUp();

  AdSimulatorSettings slow = Quick();
  slow.loadDelaySeconds = 2;
  Simulate(slow);
  StartLayer();
  // StartLayer has already stepped 4 frames, so this ends at frame 104, about 1.7 s. The next 30
  // lead to frame 134, about 2.2 s, past the two-second delay.
  Frame(100);
  EXPECT_TRUE(heard.empty()) << "not before two seconds";
  Frame(30);
  EXPECT_THAT(heard, testing::UnorderedElementsAre("loaded reward", "loaded inter"));
}

TEST_F(AdSimulatorTest, TheSettingsFileOverridesOnlyWhatItNames) {
  WriteContent("settings/ad_simulator.json", R"({"noFill": true, "countdownSeconds": 2.5})");
  AdSimulatorSettings settings = AdSimulatorSettings::Load();
  EXPECT_TRUE(settings.noFill);
  EXPECT_FALSE(settings.failDisplay);
  EXPECT_FLOAT_EQ(settings.countdownSeconds, 2.5f);
  // The file does not name this field or failDisplay, so both keep their defaults.
  EXPECT_FLOAT_EQ(settings.loadDelaySeconds, 0.5f);
}

TEST_F(AdSimulatorTest, AnUnknownOrMistypedSettingIsReportedWithItsFileAndPathAndTheFileGivesTheDefaults) {
  struct Case {
    const char* file;
    const char* report;
  };
  // Each file also holds a valid noFill of true, which shows whether a bad field spoils the rest.
  // Names are matched by case, a number in quotes is not converted, and 1 does not pass for true.
  const Case cases[] = {
      {R"({"noFill": true, "nofill": true})", "settings/ad_simulator.json: /nofill: unknown field"},
      {R"({"noFill": true, "countdownSeconds": "2"})",
       "settings/ad_simulator.json: /countdownSeconds: expected a number"},
      {R"({"noFill": true, "failDisplay": 1})", "settings/ad_simulator.json: /failDisplay: expected true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteContent("settings/ad_simulator.json", c.file);
    // The expected error has to be announced before the load that logs it. A pending count of zero
    // afterwards shows that it was really logged.
    testing_support::ExpectLoggedError(c.report);
    AdSimulatorSettings settings = AdSimulatorSettings::Load();
    EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
    // One bad field makes the load drop the whole file: even the valid noFill is ignored and the
    // countdown is back at its default of 5.
    EXPECT_FALSE(settings.noFill);
    EXPECT_FLOAT_EQ(settings.countdownSeconds, 5);
  }
}

TEST_F(AdSimulatorTest, TheAdCardTakesATapMeantForTheGameUnderIt) {
  Simulate(Quick());
  StartLayer();
  engine::CanvasSystem::Get().SetScreen({750, 1334});
  engine::SceneObject& game = engine::World::Get().CreateObject("Game");
  game.AddComponent<engine::RectTransform>();
  game.AddComponent<engine::Canvas>();
  engine::SceneObject& play = game.AddChild("Play");
  // Anchored from corner to corner with no offsets, the button fills the canvas, so a tap that got
  // past the card would hit it wherever it landed.
  play.AddComponent<engine::RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  play.AddComponent<engine::Image>();
  int taps = 0;
  play.AddComponent<engine::Button>().onClick.Add([&] { ++taps; });
  auto tap = [&](glm::vec2 at) {
    engine::CanvasSystem::Get().Input().PointerDown(at);
    engine::CanvasSystem::Get().Input().PointerUp(at);
    Frame(2);
  };
  // Without this first counted tap, the unchanged count under the ad would prove nothing.
  tap({375, 667});
  ASSERT_EQ(taps, 1) << "with no ad up the game takes the tap";

  Ads::ShowInterstitial("level_end", [](bool) {});
  Frame(2);
  ASSERT_TRUE(simulator->CardShown());
  // The middle and two opposite corners, each ten pixels in, show that the card takes taps over
  // the whole screen and not just where its content is.
  for (glm::vec2 at : {glm::vec2(375, 667), glm::vec2(10, 10), glm::vec2(740, 1324)}) tap(at);
  EXPECT_EQ(taps, 1);

  simulator->CloseCard();
  Frame(4);
  tap({375, 667});
  EXPECT_EQ(taps, 2) << "the game has its taps back once the card is gone";
}

TEST_F(AdSimulatorTest, ANativeRectangleLandsWhereThePluginsScreenRectangleSays) {
  // A screen unlike the canvas's reference size, so canvas units and pixels differ.
  const glm::vec2 screen{1080, 1920};
  engine::CanvasSystem::Get().SetScreen(screen);
  Simulate(Quick());
  StartAds({}, "", R"([{"id": "APPLOVIN", "enabled": true}])");
  orvix::ads::NativeAppLovin::Ins();
  // The first list holds the units of slot 0 and the second those of slot 1, which stays empty
  // here.
  engine::CallNativeStatic(services::native_ads_plugin::kClassName, "InitNativeAds",
                           {engine::Value(engine::Value::Array{"unitN"}), engine::Value::MakeArray()});
  Frame(6);
  // Top 100, left 20, 300 wide, 120 high, measured in pixels from the screen's top left.
  engine::CallNativeStatic(services::native_ads_plugin::kClassName, "ShowNativeAds",
                           {0, 100, 20, 300, 120, "#FFFFFF", "#00FF00"});
  Frame();
  engine::SceneObject* view = engine::World::Get().FindObject("TestAdNative");
  ASSERT_NE(view, nullptr);
  engine::Canvas* canvas = view->GetComponent<engine::Canvas>();
  engine::CanvasRect rect = view->Find("Rect")->GetComponent<engine::RectTransform>()->WorldRect();
  // The plug-in measures down from the top while the canvas measures up from the bottom. The top
  // edge at 100 is therefore 1920 - 100 = 1820, and the bottom edge at 100 + 120 is 1920 - 220 =
  // 1700. Sideways the rectangle runs from 20 to 20 + 300 = 320.
  glm::vec2 bottomLeft = canvas->CanvasToScreen(rect.min);
  glm::vec2 topRight = canvas->CanvasToScreen(rect.Max());
  EXPECT_NEAR(bottomLeft.x, 20, 0.5);
  EXPECT_NEAR(topRight.x, 320, 0.5);
  EXPECT_NEAR(topRight.y, screen.y - 100, 0.5);
  EXPECT_NEAR(bottomLeft.y, screen.y - 220, 0.5);
}

// The shipped settings give the bottom banner, as tall as the strip the game keeps free for it by default, and the
// native rectangles of the popups' ad slots.
TEST_F(AdSimulatorTest, TheShippedAdSettingsGiveABannerThatFitsTheGamesStripAndNativeRectangles) {
  Simulate(Quick());
  Ads::Init();
  Frame(6);
  Ads::ShowBanner();
  Frame(4);
  ASSERT_TRUE(simulator->BannerShown());
  engine::SceneObject* banner = engine::World::Get().FindObject("TestAdBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_FLOAT_EQ(banner->Find("Strip")->GetComponent<engine::RectTransform>()->SizeDelta().y, 100);
  ASSERT_NE(Ads::GetAdsController(AdsType::NATIVE), nullptr);

  ASSERT_TRUE(Ads::IsNativeAdsReady(orvix::NativeAdsType::SMALL));
  orvix::NativeAdsData request(orvix::NativeAdsType::SMALL);
  // AdsRect takes left, top, width and height, whereas the plug-in's ShowNativeAds takes the top
  // before the left. A SMALL ad is the plug-in's slot 0.
  request.rect = orvix::AdsRect(20, 300, 600, 150);
  Ads::ShowNative(request);
  EXPECT_TRUE(simulator->NativeShown(0));
}

TEST_F(AdSimulatorTest, TheBannerAndNativeAdsAreMarkedRectanglesOverEverything) {
  AdSimulatorSettings settings = Quick();
  Simulate(settings);
  StartAds({Format("BANNER", Display("APPLOVIN", 1, "banner"))}, "", R"([{"id": "APPLOVIN", "enabled": true}])");
  Frame(4);
  Ads::ShowBanner();
  Frame(4);
  ASSERT_TRUE(simulator->BannerShown());
  engine::SceneObject* banner = engine::World::Get().FindObject("TestAdBanner");
  ASSERT_NE(banner, nullptr);
  // A canvas with a higher sorting order is drawn later, so a value this large keeps the banner
  // above the game's own canvases.
  EXPECT_GT(banner->GetComponent<engine::Canvas>()->sortingOrder, 30000);
  Ads::HideBanner();
  Frame();
  EXPECT_FALSE(simulator->BannerShown());

  orvix::ads::NativeAppLovin::Ins();
  std::vector<std::string> messages;
  engine::CallNativeStatic(services::native_ads_plugin::kClassName, "InitNativeAds",
                           {engine::Value(engine::Value::Array{"unitN"}), engine::Value::MakeArray()});
  // The load is answered in later frames even with no delay, so the slot is not ready right after
  // its start.
  EXPECT_FALSE(engine::CallNativeStatic(services::native_ads_plugin::kClassName, "IsNativeAdsReady", {0}).AsBool());
  Frame(6);
  EXPECT_TRUE(engine::CallNativeStatic(services::native_ads_plugin::kClassName, "IsNativeAdsReady", {0}).AsBool());
  engine::CallNativeStatic(services::native_ads_plugin::kClassName, "ShowNativeAds",
                           {0, 100, 20, 300, 120, "#FFFFFF", "#00FF00"});
  // A native ad is up as soon as it is asked for, with no frame between, and only in the slot that
  // was named.
  EXPECT_TRUE(simulator->NativeShown(0));
  EXPECT_FALSE(simulator->NativeShown(1));
  engine::CallNativeStatic(services::native_ads_plugin::kClassName, "HideNativeAds", {0});
  Frame();
  EXPECT_FALSE(simulator->NativeShown(0));
}

}  // namespace
}  // namespace ads_test

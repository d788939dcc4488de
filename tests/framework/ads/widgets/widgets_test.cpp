/*
 * Checks the ad widgets on a small canvas scene against units driven by hand. A test starts the
 * ads with chosen formats, loads the canvas, then plays the provider through the unit and reads
 * buttons, nodes, rectangles and events. The order matters: configuration and safe area are set
 * before the ads and scene start, and listeners are added once the widget exists. Sizes are
 * checked at two screen widths, where 375 pixels make one pixel worth two canvas units and 750
 * make them equal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/ads/ads_fixture.h"
#include "framework/ads/networks/ads_event_hubs.h"
#include "framework/ads/widgets/ui_ads_banner_background.h"
#include "framework/ads/widgets/ui_ads_format_button.h"
#include "framework/ads/widgets/ui_native_ads.h"
#include "framework/ads/widgets/ui_reward_ads_button.h"
#include "framework/startup/safe_area/safe_area.h"

namespace ads_test {
namespace {

using orvix::ads::UIAdsBannerBackground;
using orvix::ads::UIAdsFormatButton;
using orvix::ads::UINativeAds;
using orvix::ads::UIRewardAdsButton;
using testing::ElementsAre;
using testing::IsEmpty;

class WidgetsTest : public AdsTest {
 protected:
  // A canvas on a screen of this size with the given objects under it.
  void LoadCanvas(const std::string& children, glm::vec2 screen = {750, 1334}) {
    // The screen size is set before the scene loads, so the first layout already uses it.
    engine::CanvasSystem::Get().SetScreen(screen);
    WriteContent("scenes/ads.json", R"({"objects": [{"name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [)" +
                                        children + "]}]}");
    // A failed assertion here leaves only this helper, not the test that called it; a later Object
    // lookup then throws for the missing object.
    ASSERT_TRUE(engine::scene::LoadScene("ads"));
    Frame();
  }
  // A button of this widget type with its two availability nodes.
  static std::string AdsButton(const std::string& widget) {
    // `widget` is the registered type name, placed beside an engine Button on the same object.
    // Ready and NotReady are the nodes that ReadyShown compares.
    return R"({"name": "AdsButton", "components": [{"type": "RectTransform"}, {"type": "Button"},
      {"type": ")" +
           widget + R"(", "readyNode": "Ready", "notAvailableNode": "NotReady"}],
      "children": [{"name": "Ready", "components": [{"type": "RectTransform"}]},
                   {"name": "NotReady", "components": [{"type": "RectTransform"}]}]})";
  }
  static engine::SceneObject& Object(const std::string& name) {
    engine::SceneObject* found = engine::World::Get().FindObject("Canvas/" + name);
    // Throwing makes a mistyped name fail the test with that name instead of dereferencing null.
    if (!found) throw std::runtime_error("no object " + name);
    return *found;
  }
  template <typename T>
  static T& Widget(const std::string& name) {
    return *Object(name).GetComponent<T>();
  }
  static bool Tappable() { return Widget<engine::Button>("AdsButton").interactable; }
  // Both nodes must agree, so a widget that shows both or neither counts as not ready.
  static bool ReadyShown() {
    return Object("AdsButton/Ready").ActiveSelf() && !Object("AdsButton/NotReady").ActiveSelf();
  }
};

TEST_F(WidgetsTest, TheRewardButtonFollowsAvailabilityAndReportsTheRewardOrTheCancel) {
  StartAds({Format("REWARDED", Display("ADMOB"))});
  LoadCanvas(AdsButton("UIRewardAdsButton"));
  auto& widget = Widget<UIRewardAdsButton>("AdsButton");
  std::vector<std::string> heard;
  widget.showAdsCompleted.Add([&](bool result) { heard.push_back(result ? "completed true" : "completed false"); });
  widget.onAdsRewarded.Add([&] { heard.push_back("rewarded"); });
  widget.onAdsCanceled.Add([&] { heard.push_back("canceled"); });
  TestUnit& unit = UnitOf(AdsType::REWARDED);
  EXPECT_FALSE(Tappable());
  EXPECT_FALSE(ReadyShown());

  // The second pass skips Reward on the same unit and widget, which also proves that the first
  // reward is not carried over.
  for (bool watch : {true, false}) {
    unit.LoadAd();
    EXPECT_TRUE(Tappable());
    EXPECT_TRUE(ReadyShown());
    Widget<engine::Button>("AdsButton").Click();
    // The button locks on the click itself, before the ad opens, so a second tap cannot ask for
    // another ad.
    EXPECT_FALSE(Tappable());
    unit.Open();
    if (watch) unit.Reward();
    unit.Close();
  }
  // In both passes the general result arrives before the specific rewarded or canceled event.
  EXPECT_THAT(heard, ElementsAre("completed true", "rewarded", "completed false", "canceled"));
  EXPECT_FALSE(ReadyShown());

  // Kept off by its owner, it takes no taps when an ad loads.
  widget.KeepOff();
  unit.LoadAd();
  EXPECT_FALSE(Tappable());
  // The nodes still follow availability; KeepOff blocks only the taps.
  EXPECT_TRUE(ReadyShown());

  // A format that may not be displayed hides the whole button, not just its ready node.
  Ads::SetDisplayable(AdsType::REWARDED, false);
  EXPECT_FALSE(Object("AdsButton").ActiveSelf());
}

TEST_F(WidgetsTest, TheInterstitialButtonReportsSuccessAtOnceEvenWhenTheCoolDownRefuses) {
  StartAds({Format("INTERSTITIAL", Display("ADMOB"))});
  LoadCanvas(AdsButton("UIInterstitialButton"));
  std::vector<bool> heard;
  // The lookup uses the shared base UIAdsFormatButton, although the scene names a derived widget.
  Widget<UIAdsFormatButton>("AdsButton").showAdsCompleted.Add([&](bool result) { heard.push_back(result); });
  UnitOf(AdsType::INTERSTITIAL).LoadAd();
  EXPECT_TRUE(Tappable());
  Widget<engine::Button>("AdsButton").Click();
  EXPECT_THAT(heard, ElementsAre(true));
  // The click never reached the unit as a "Show", yet success was reported. The ad was not used up
  // either, so the button stays tappable below.
  EXPECT_THAT(UnitOf(AdsType::INTERSTITIAL).calls, ElementsAre("Init"));
  EXPECT_TRUE(Tappable());
}

// The button must not report an ad as watched before it has run.
TEST_F(WidgetsTest, TheRewardedInterstitialButtonReportsTheRealResultOnceTheAdCloses) {
  StartAds({Format("RWD_INTER", Display("ADMOB"))});
  LoadCanvas(AdsButton("UIRewardInterstitialButton"));
  std::vector<bool> heard;
  Widget<UIAdsFormatButton>("AdsButton").showAdsCompleted.Add([&](bool result) { heard.push_back(result); });
  TestUnit& unit = UnitOf(AdsType::RWD_INTER);
  for (bool watch : {true, false}) {
    unit.LoadAd();
    Widget<engine::Button>("AdsButton").Click();
    // Right after the click only results of earlier passes may be present: none in the first pass,
    // one in the second.
    EXPECT_EQ(heard.size(), watch ? 0u : 1u);
    unit.Open();
    if (watch) unit.Reward();
    unit.Close();
  }
  EXPECT_THAT(heard, ElementsAre(true, false));
  EXPECT_FALSE(Tappable());
}

class NativeFrameTest : public WidgetsTest {
 protected:
  // A medium native frame over the whole canvas whose content rectangle is placed by these anchors, pivot and position.
  static std::string NativeFrame(const std::string& content = R"("anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5])") {
    // By default the content is a centred 300 x 200 rectangle inside a frame stretched over the
    // canvas.
    return R"({"name": "Native", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "UINativeAds", "background": "Background", "content": "Content"}],
      "children": [{"name": "Background", "components": [{"type": "RectTransform"}]},
                   {"name": "Content", "components": [{"type": "RectTransform", )" +
           content + R"(, "sizeDelta": [300, 200]}]}]})";
  }
  // Counts how often the event was sent, so a test can tell one report from a repeated one.
  static int NoFills() { return static_cast<int>(std::ranges::count(Sent(), std::string("native_no_fill"))); }
};

TEST_F(NativeFrameTest, WithAdsOffTheFrameHidesForGoodAndAsksForNothing) {
  // Written before StartAds so that the ads start with them switched off.
  WriteContent("GameAssets/GlobalConfig.json", R"({"selectedProfileId": 1, "adsEnabled": false})");
  StartAds({Format("NATIVE", Display("ADMOB"))});
  LoadCanvas(NativeFrame());
  EXPECT_FALSE(Object("Native/Background").ActiveSelf());
  EXPECT_FALSE(Object("Native/Content").ActiveSelf());
  EXPECT_FALSE(Widget<UINativeAds>("Native").Initialized());
  EXPECT_EQ(NoFills(), 0);
}

// A frame that finds no ad stays hidden and waits. The first load shows it, and a second load must
// neither show it again nor send another no-fill event.
TEST_F(NativeFrameTest, AFrameWaitingForItsSizeShowsTheAdAtTheFirstLoadAndOnlyOnce) {
  StartAds({Format("NATIVE", Display("ADMOB"))});
  // The failure is raised before the frame exists, so the frame comes up with no ad to show.
  orvix::ads::NativeAdsEvent::OnAdLoadedFailed()("1", "unit");
  LoadCanvas(NativeFrame());
  auto& frame = Widget<UINativeAds>("Native");
  std::vector<bool> shown;
  frame.showEvent.Add([&](bool show) { shown.push_back(show); });
  EXPECT_EQ(NoFills(), 1);
  EXPECT_TRUE(frame.WaitAdsForShow());
  EXPECT_FALSE(Object("Native/Background").ActiveSelf());

  auto& unit = UnitOf<TestNativeUnit>(AdsType::NATIVE);
  orvix::ads::NativeAdsEvent::OnAdLoaded()("1");
  // "Init" is absent because native units do not record it.
  EXPECT_THAT(unit.calls, ElementsAre("Show"));
  // On the default 750-wide screen one canvas unit is one pixel, so the content width of 300
  // arrives unchanged.
  EXPECT_EQ(unit.adsData.rect.width, 300.f);
  EXPECT_TRUE(Object("Native/Background").ActiveSelf());
  orvix::ads::NativeAdsEvent::OnAdLoaded()("1");
  EXPECT_THAT(unit.calls, ElementsAre("Show"));
  EXPECT_THAT(shown, ElementsAre(true));
  EXPECT_EQ(NoFills(), 1);

  // Deactivating the frame's object must also take the native ad off the screen.
  Object("Native").SetActive(false);
  EXPECT_THAT(unit.calls, ElementsAre("Show", "Hide"));
}

TEST_F(NativeFrameTest, TheRectangleIsMeasuredFromTheTopOfTheScreenAndStaysOnIt) {
  struct Case {
    const char* placement;
    orvix::AdsRect expected;
  };
  // At 375 pixels wide the 300 x 200 content becomes 150 x 100, and x is (375 - 150) / 2 = 112.5.
  // In the first case the top edge lies 100 units, or 50 pixels, below the screen top. In the
  // second the content lies wholly above the screen, so its top is held at 0 with the full size
  // kept.
  const std::vector<Case> cases = {
      {R"("anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -100])",
       {112.5f, 50, 150, 100}},
      {R"("anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0], "anchoredPosition": [0, 100])",
       {112.5f, 0, 150, 100}}};
  for (const Case& item : cases) {
    SCOPED_TRACE(item.placement);
    // The cases share one test body, so the fixture is rebuilt by hand for each. The pairs stay
    // balanced with the SetUp before the body and the TearDown after it.
    TearDown();
    SetUp();
    // No format is needed, since the rectangle comes from the layout alone.
    StartAds({});
    LoadCanvas(NativeFrame(item.placement), {375, 667});
    orvix::AdsRect rect = Widget<UINativeAds>("Native").ContentRect();
    EXPECT_FLOAT_EQ(rect.x, item.expected.x);
    EXPECT_FLOAT_EQ(rect.top, item.expected.y);
    EXPECT_FLOAT_EQ(rect.width, item.expected.width);
    EXPECT_FLOAT_EQ(rect.height, item.expected.height);
  }
}

class BannerBackdropTest : public WidgetsTest {
 protected:
  void LoadBackdrop(bool withSafeArea) {
    // The Safe object is in the scene either way; the flag only decides whether the backdrop
    // refers to it. The path starts at the scene root, hence the leading slash.
    std::string safeArea = withSafeArea ? R"(, "safeArea": "/Canvas/Safe")" : "";
    LoadCanvas(R"({"name": "Safe", "components": [{"type": "RectTransform"}, {"type": "SafeArea"}]},
      {"name": "Backdrop", "components": [{"type": "RectTransform"}, {"type": "UIAdsBannerBackground")" +
                   safeArea + "}]}",
               {375, 667});
  }
  static float Height() { return Widget<engine::RectTransform>("Backdrop").SizeDelta().y; }
};

TEST_F(BannerBackdropTest, TheBackdropIsThereExactlyWhileABannerIsAndAsTallAsItInCanvasUnits) {
  StartAds({Format("BANNER", Display("ADMOB"))});
  LoadBackdrop(false);
  EXPECT_FALSE(Object("Backdrop").ActiveSelf());
  UnitOf(AdsType::BANNER).LoadAd();
  // The backdrop must become active within this call; the frames afterwards are for its height.
  Ads::ShowBanner();
  EXPECT_TRUE(Object("Backdrop").ActiveSelf());
  Frame(2);
  // The test banner is 150 high, and at 375 pixels wide each pixel is two canvas units: 150 x 2 =
  // 300.
  EXPECT_FLOAT_EQ(Height(), 300);
  Ads::HideBanner();
  EXPECT_FALSE(Object("Backdrop").ActiveSelf());
}

TEST_F(BannerBackdropTest, TheBottomSafeInsetIsAddedWhileTheSafeAreaKeepsClearOfIt) {
  // The safe area starts 40 pixels above the bottom edge, and it is set before the scene loads.
  orvix::SafeArea::SetScreenSafeArea(engine::CanvasRect{{0, 40}, {375, 600}});
  StartAds({Format("BANNER", Display("ADMOB"))});
  LoadBackdrop(true);
  UnitOf(AdsType::BANNER).LoadAd();
  Ads::ShowBanner();
  Frame(2);
  // The banner gives 150 x 2 = 300 units and the bottom inset 40 x 2 = 80, so the backdrop reaches
  // 380.
  EXPECT_FLOAT_EQ(Height(), 300 + 80);
}

}  // namespace
}  // namespace ads_test

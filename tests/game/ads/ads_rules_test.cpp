/*
 * Runs the game's ad rules against a test ad network: the interstitial gates, the switch-off for
 * VIP players, the room kept for the banner, and the ad slot in popups. Remote numbers come from
 * the provider that the base fixture installs, and SetUp starts the ad layer before any test body
 * runs. A test then sets level, VIP state or remote numbers, calls a gate or lets frames pass, and
 * reads the result from the ad layer or from the scene objects. Many checks compare the state
 * before and after a VIP change, so components are added first.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popup.h"
#include "engine/surfaces/popups.h"
#include "framework/startup/safe_area/safe_area.h"
#include "game/ads/ads_game_test.h"
#include "game/ads/ads_level_handler.h"
#include "game/ads/banner_room_camera.h"
#include "game/ads/change_main_view_for_vip.h"
#include "game/ads/check_ads.h"
#include "game/ads/check_vip.h"
#include "game/ads/hide_ads_when_muti_popup.h"
#include "game/ads/ui_ads_banner.h"
#include "game/ads/ui_ads_popup.h"
#include "game/ads/ui_banner_bg.h"
#include "game/level/play/game_broker.h"
#include "game/state/user_property.h"

namespace game {
namespace {

using ads_game_test::Ads;
using ads_game_test::AdsType;

class AdsRulesTest : public ads_game_test::AdsGameTest {
 protected:
  void SetUp() override {
    AdsGameTest::SetUp();
    StartAds();
  }
  // The answers the gate gave, as "false" or "true".
  std::vector<bool> answers;
  // The callback keeps a pointer to the fixture and appends each answer, so tests can check both
  // the order and the number of calls. It must not run after the fixture is gone.
  AdsLevelHandler::Completion Answer() {
    return [this](bool shown) { answers.push_back(shown); };
  }
  // A component of this type on a new object under the canvas.
  template <typename T>
  static T& AddToCanvas(const std::string& name) {
    engine::SceneObject& object = engine::World::Get().CreateObject(name);
    object.SetParent(&testing_support::Find("Canvas"));
    // Added before T, so a component that looks for the rectangle on its own object finds one.
    object.AddComponent<engine::RectTransform>();
    return object.AddComponent<T>();
  }
  static void SetVip(int vip) { UserProperty::SetVip(vip); }
};

TEST_F(AdsRulesTest, TheInterstitialGateOpensFromTheRemoteLevelReadOncePerRun) {
  remote->ints["level_show_ads"] = 10;
  LoadInterstitial();
  UserProperty::SetLevel(9);
  AdsLevelHandler::CheckInterstitialAds("end", Answer());
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(Ads::IsShowing(AdsType::INTERSTITIAL));
  EXPECT_EQ(AdsLevelHandler::levelShowAds(), 10);

  // A remote change waits for the next run.
  remote->ints["level_show_ads"] = 5;
  // Level 9 would pass the new threshold of 5, so a second false shows that the 10 read earlier
  // still holds.
  AdsLevelHandler::CheckInterstitialAds("end", Answer());
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));

  // The threshold itself counts as reached: level 10 passes a gate of 10.
  UserProperty::SetLevel(10);
  AdsLevelHandler::CheckInterstitialAds("home", Answer());
  EXPECT_TRUE(Ads::IsShowing(AdsType::INTERSTITIAL));
  EXPECT_EQ(Ads::CustomAction(), "home");
  // The ad has to be closed before the answers are read, because a shown ad reports true only when
  // it ends.
  UnitOf(AdsType::INTERSTITIAL).Close();
  EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
}

TEST_F(AdsRulesTest, AVipPlayerNeverGetsAnInterstitialWhileRewardedVideosStay) {
  auto& checkAds = AddToCanvas<CheckAds>("CheckAds");
  Frame();
  LoadInterstitial();
  // A loaded ad and a high level remove the other reasons for a refusal, leaving only the VIP
  // state set next.
  UserProperty::SetLevel(30);
  SetVip(1);
  for (AdsType off : {AdsType::BANNER, AdsType::INTERSTITIAL, AdsType::NATIVE, AdsType::APP_OPEN}) {
    EXPECT_FALSE(Ads::IsDisplayable(off)) << static_cast<int>(off);
  }
  EXPECT_TRUE(Ads::IsDisplayable(AdsType::REWARDED));
  EXPECT_TRUE(Ads::IsDisplayable(AdsType::RWD_INTER));

  AdsLevelHandler::CheckInterstitialAds("end", Answer());
  AdsLevelHandler::CheckInterstitialAdsForce("default", Answer());
  // An empty callback is accepted. It leaves no answer, which is why three calls give two entries.
  AdsLevelHandler::CheckInterstitialAdsForce("default", {});
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_FALSE(Ads::IsShowing(AdsType::INTERSTITIAL));

  // Back to ads during the run: the global switch comes back, the formats stay off until the next start.
  Ads::SetDisplayable(false);
  SetVip(0);
  EXPECT_TRUE(Ads::IsDisplayable());
  EXPECT_FALSE(Ads::IsDisplayable(AdsType::INTERSTITIAL));
  (void)checkAds;
}

TEST_F(AdsRulesTest, TheForcedGateSkipsTheLevelTestAndTheMinimumInterval) {
  remote->ints["level_show_ads"] = 10;
  // Level 12 passes the threshold of 10, so the false answer below comes from the minimum interval
  // that this call turns on.
  Ads::SetInterAdSkipEnabled(true);
  LoadInterstitial();
  UserProperty::SetLevel(12);
  AdsLevelHandler::CheckInterstitialAds("end", Answer());
  EXPECT_EQ(answers, std::vector<bool>{false});
  answers.clear();
  // Level 1 fails the threshold and the interval is still on, so the forced gate has to pass over
  // both.
  UserProperty::SetLevel(1);
  AdsLevelHandler::CheckInterstitialAdsForce("default", Answer());
  EXPECT_TRUE(Ads::IsShowing(AdsType::INTERSTITIAL));
  // One interstitial is already open, so a second forced request is refused and the recorded
  // action stays "default".
  EXPECT_FALSE(Ads::ForceShowInterstitial());
  EXPECT_EQ(Ads::CustomAction(), "default");
  // The ad is still open, so no answer has been given yet.
  EXPECT_TRUE(answers.empty());
}

TEST_F(AdsRulesTest, TheLoadingTimeFollowsTheNoAdsStat) {
  remote->doubles["loading_time_noads"] = 1.5;
  AddToCanvas<CheckVip>("CheckVip");
  Frame();
  // Neither a VIP change nor a remote value for loading with ads has been given yet, so the
  // starting 5 seconds hold.
  EXPECT_FLOAT_EQ(UserProperty::LoadingDuration().AsFloat(), 5.f);
  SetVip(1);
  EXPECT_FLOAT_EQ(UserProperty::LoadingDuration().AsFloat(), 1.5f);
  // Set only after the component has started. The 4 seconds below show that this number is not
  // fixed at start, unlike the level threshold of the interstitial gate.
  remote->doubles["loading_time_ads"] = 4;
  SetVip(0);
  EXPECT_FLOAT_EQ(UserProperty::LoadingDuration().AsFloat(), 4.f);
}

TEST_F(AdsRulesTest, TheBannerRoomIsTheRemoteSizeAndGoesWithAdRemoval) {
  struct Case {
    const char* name;
    bool broken;
    double size;
    glm::vec2 position;
    glm::vec2 delta;
  };
  // The rectangle gives up the strip's height and moves up by half of it, which frees the bottom
  // edge: a size of 80 gives position 40 and delta -80. Without a remote number the size is 100,
  // and when reading it raises an error it is 120.
  for (const Case& c : {Case{"default", false, 0, {0, 50}, {0, -100}}, Case{"remote", false, 80, {0, 40}, {0, -80}},
                        Case{"unreadable", true, 0, {0, 60}, {0, -120}}}) {
    SCOPED_TRACE(c.name);
    remote->doubles.clear();
    remote->broken.clear();
    // A size of 0 in the table means that no remote number is set, so the default of the code
    // under test applies.
    if (c.size > 0) remote->doubles["banner_ads_size"] = c.size;
    if (c.broken) remote->broken["banner_ads_size"] = true;
    SetVip(0);
    auto& view = AddToCanvas<ChangeMainViewForVip>(std::string("Main ") + c.name);
    engine::SceneObject& gray = engine::World::Get().CreateObject("Gray");
    view.gray = gray;
    Frame();
    auto& rect = *view.GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect.AnchoredPosition(), c.position);
    EXPECT_EQ(rect.SizeDelta(), c.delta);
    EXPECT_TRUE(gray.ActiveSelf());
    SetVip(1);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0));
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(0));
    EXPECT_FALSE(gray.ActiveSelf());
    // Disabled, it no longer follows the stat.
    view.SetEnabled(false);
    // With ads back, a listening view would shrink again. The delta staying at zero proves that it
    // has let go of the stat.
    SetVip(0);
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(0));
    view.Owner().Destroy();
    Frame();
  }
}

TEST_F(AdsRulesTest, TheBannerFrameIsThereExactlyWhileABannerShowsAndAgainAfterTheSafeArea) {
  // Loaded but not shown: the frame must depend on a banner being on screen, not on one being
  // ready.
  UnitOf(AdsType::BANNER).LoadAd();
  auto& safeArea = AddToCanvas<orvix::SafeArea>("SafeArea");
  auto& frame = AddToCanvas<UIAdsBanner>("BannerFrame");
  frame.safeArea = safeArea;
  Frame();
  ASSERT_FALSE(Ads::IsShowing(AdsType::BANNER));
  EXPECT_FALSE(frame.Owner().ActiveSelf());
  // It keeps hearing the banner while its own object is off.
  for (bool shown : {true, false, true}) {
    if (shown) {
      Ads::ShowBanner();
    } else {
      Ads::HideBanner();
    }
    EXPECT_EQ(frame.Owner().ActiveSelf(), shown) << shown;
  }
  // Switched off by hand while the banner still shows, so only the safe area's refresh can bring
  // it back.
  frame.Owner().SetActive(false);
  safeArea.ForceRefresh();
  EXPECT_TRUE(frame.Owner().ActiveSelf());
}

TEST_F(AdsRulesTest, TheBannerBackdropShowsOnlyWithAds) {
  auto& backdrop = AddToCanvas<UIBannerBG>("BannerBG");
  engine::SceneObject& gray = engine::World::Get().CreateObject("Gray");
  backdrop.gray = gray;
  // The gray object is assigned after the component was added, so switching off and on runs the
  // enabling step once more with the reference in place.
  backdrop.SetEnabled(false);
  backdrop.SetEnabled(true);
  EXPECT_TRUE(gray.ActiveSelf());
  SetVip(1);
  EXPECT_FALSE(gray.ActiveSelf());
}

TEST_F(AdsRulesTest, TheLevelCameraRaisesThePictureByHalfTheStripWhileAdsShow) {
  SetVip(0);
  engine::SceneObject& holder = engine::World::Get().CreateObject("Camera");
  holder.SetPosition({0, 80, 0});
  // Pitched by 90 degrees the camera looks straight down, and its up vector lies along world z.
  // The shift therefore changes z and leaves the height of 80 alone.
  holder.SetRotation(glm::quat(glm::radians(glm::vec3(90, 0, 0))));
  auto& lens = holder.AddComponent<engine::SceneCamera>();
  lens.orthographic = true;
  lens.orthographicSize = 11;
  auto& room = holder.AddComponent<BannerRoomCamera>();
  room.canvas = testing_support::Find("Canvas").GetComponent<engine::RectTransform>();
  Frame();
  float height = room.canvas->Size().y;
  ASSERT_GT(height, 0);
  // Half the strip of 100 canvas units, in world units: the picture spans twice the camera's size over the canvas.
  auto shifted = [&](glm::vec3 base, float size) { return base - holder.Up() * (50 * 2 * size / height); };
  // Compares each axis within 0.001, since the shift is computed in floats.
  auto near = [](glm::vec3 a, glm::vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-3f))); };
  EXPECT_TRUE(near(holder.Position(), shifted({0, 80, 0}, 11)));
  // A ratio adapter places the camera anew, a zoom resizes it: the strip follows both.
  holder.SetPosition({0, 80, -0.9f});
  // The shift grows with the zoom. On a canvas 1334 units high it would be 100 * 11 / 1334, about
  // 0.82, and with 14.5 about 1.09.
  lens.orthographicSize = 14.5f;
  Frame();
  EXPECT_TRUE(near(holder.Position(), shifted({0, 80, -0.9f}, 14.5f)));
  SetVip(1);
  Frame();
  // The camera returns to the place last given to it, z = -0.9, and not to the one it had at the
  // start.
  EXPECT_TRUE(near(holder.Position(), glm::vec3(0, 80, -0.9f)));
}

class AdsPopupsTest : public AdsRulesTest {
 protected:
  void SetUp() override {
    AdsRulesTest::SetUp();
    WriteContent("templates/popups/plain_test.json", R"({"name": "PlainTest", "components": [
      {"type": "RectTransform"}, {"type": "Popup"}, {"type": "BasePopup"}]})");
    WriteContent("scenes/ads_popups.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
        {"type": "PopupRegistry", "popups": [{"name": "PlainTest", "template": "popups/plain_test"}]}],
       "children": [{"name": "Slot", "components": [{"type": "RectTransform"},
         {"type": "HideAdsWhenMutiPopup", "adsNode": "Ads"}],
         "children": [{"name": "Ads", "components": [{"type": "RectTransform"}]}]}]},
      {"name": "Level", "components": [{"type": "GameManager"}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("ads_popups"));
    Frame();
    // The manager is looked up after the scene has run a frame and then switched off; the tests
    // need the object in the scene, not a running level.
    engine::World::Get().FindComponent<GameManager>()->SetEnabled(false);
  }
  static engine::SceneObject& Node(const std::string& path) { return testing_support::Find(path); }
};

TEST_F(AdsRulesTest, TheAdSlotShowsAfterItsDelayAndNeverOnceClosingHasBegun) {
  engine::SceneObject& root = engine::World::Get().CreateObject("AdsPopup");
  root.SetParent(&testing_support::Find("Canvas"));
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Popup>();
  auto& popup = root.AddComponent<UIAdsPopup>();
  engine::SceneObject& body = engine::World::Get().CreateObject("Body");
  body.SetParent(&popup.Owner());
  popup.containerRect = body.AddComponent<engine::RectTransform>();
  engine::SceneObject& ads = engine::World::Get().CreateObject("Ads");
  ads.SetParent(&body);
  popup.adsNode = ads;
  popup.noAdsSize = {600, 500};
  popup.adsSize = {600, 800};
  // The waits below are chosen around this delay: after 0.3 s the slot is still hidden, after 0.3
  // + 0.4 = 0.7 s it shows.
  popup.delayTime = 0.5f;
  Frame();
  EXPECT_FALSE(ads.ActiveSelf());

  // The popup's hooks are called directly, so the test decides when each phase begins. The body
  // takes its larger size here, before the slot itself appears.
  popup.OnShow();
  EXPECT_EQ(popup.containerRect->SizeDelta(), glm::vec2(600, 800));
  popup.OnShowDone();
  Seconds(0.3f);
  EXPECT_FALSE(ads.ActiveSelf());
  Seconds(0.4f);
  EXPECT_TRUE(ads.ActiveSelf());
  popup.OnWillHide();
  EXPECT_FALSE(ads.ActiveSelf());

  // Closing before the delay has run out: the slot stays hidden.
  popup.OnShow();
  popup.OnShowDone();
  Seconds(0.2f);
  popup.OnWillHide();
  // Runs well past the 0.5 s delay, so a timer left over from the closed popup would show the slot
  // and fail the check.
  Seconds(1);
  EXPECT_FALSE(ads.ActiveSelf());

  SetVip(1);
  popup.OnShow();
  popup.OnShowDone();
  // Waits past the delay as well, so the hidden slot is due to the VIP state and not to a timer
  // still running.
  Seconds(1);
  EXPECT_EQ(popup.containerRect->SizeDelta(), glm::vec2(600, 500));
  EXPECT_FALSE(ads.ActiveSelf());
}

TEST_F(AdsPopupsTest, StackedPopupsHideTheSlotWhichReturnsOnlyIfTheyHidIt) {
  engine::SceneObject& ads = Node("Canvas/Slot/Ads");
  EXPECT_FALSE(ads.ActiveSelf());
  // The slot starts hidden, so the test turns it on by hand to give the stack something to hide.
  ads.SetActive(true);
  auto* first = orvix::BasePopup::Show<orvix::BasePopup>("PlainTest", orvix::PopupShowMethod::NO_QUEUE);
  Frame(2);
  EXPECT_TRUE(ads.ActiveSelf());
  // NO_QUEUE lets the second popup open over the first; two visible at once is what hides the
  // slot.
  auto* second = orvix::BasePopup::Show<orvix::BasePopup>("PlainTest", orvix::PopupShowMethod::NO_QUEUE);
  Frame(2);
  ASSERT_EQ(engine::Popups::Visible().size(), 2u);
  EXPECT_FALSE(ads.ActiveSelf());
  second->Hide();
  // Gives the closing popup time to leave, so that the count falls from two to one and the slot
  // returns.
  Seconds(1);
  EXPECT_TRUE(ads.ActiveSelf());

  // Hidden by the failed-level popup's fade, it stays hidden whatever the count.
  GameBroker::Notify({"HideNativeAds"});
  Frame(2);
  EXPECT_FALSE(ads.ActiveSelf());
  // The count falls to zero, but the slot was hidden by a message and not by the stack, so only
  // the matching message brings it back.
  first->Hide();
  Seconds(1);
  EXPECT_FALSE(ads.ActiveSelf());
  GameBroker::Notify({"ShowNativeAds"});
  EXPECT_TRUE(ads.ActiveSelf());
}

TEST_F(AdsPopupsTest, AVipsSlotIsLeftAsItIsWhateverStacksOverIt) {
  SetVip(1);
  engine::SceneObject& ads = Node("Canvas/Slot/Ads");
  ads.SetActive(true);
  orvix::BasePopup::Show<orvix::BasePopup>("PlainTest", orvix::PopupShowMethod::NO_QUEUE);
  orvix::BasePopup::Show<orvix::BasePopup>("PlainTest", orvix::PopupShowMethod::NO_QUEUE);
  Frame(2);
  ASSERT_EQ(engine::Popups::Visible().size(), 2u);
  EXPECT_TRUE(ads.ActiveSelf());
  GameBroker::Notify({"HideNativeAds"});
  EXPECT_TRUE(ads.ActiveSelf());
  // The opposite starting state: a slot that is off must stay off when the show message arrives,
  // just as one that was on ignored the hide message.
  ads.SetActive(false);
  GameBroker::Notify({"ShowNativeAds"});
  EXPECT_FALSE(ads.ActiveSelf());
}

}  // namespace
}  // namespace game

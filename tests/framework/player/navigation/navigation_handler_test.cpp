/*
 * Runs navigations from small JSON assets and checks which UI events come out, in which order and
 * after how many frames. The fixture writes the assets, loads a scene that can show popups, and
 * collects the names of sent events in `sent_`. DoNavigate hides the popups at once but sends
 * nothing itself: the steps play as frames run, so the tests alternate it with Frame and compare
 * `sent_` in between. The last test covers the handler's other side, subscribers told by scope
 * name.
 */
#include "framework/player/navigation/navigation_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"
#include "engine/surfaces/popups.h"
#include "engine/surfaces/ui_events.h"
#include "framework/data/navigation/navigation_asset.h"
#include "framework/framework_test.h"
#include "logged_errors.h"

namespace orvix {
namespace {

using Sent = std::vector<std::string>;

class NavigationHandlerTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("GameAssets/GameDefinitionAsset.json",
                 R"({"events": [{"id": 1, "name": "GoToShop"}, {"id": 2, "name": "OpenBooster"}]})");
    // Navigation 8 begins with event 99, which the definitions above do not hold, so its first
    // step cannot be sent.
    WriteContent("GameAssets/NavigationAsset.json", R"({"navigationDatas": [
      {"id": 7, "paths": [{"gameEventId": 1, "delayTime": 0}, {"gameEventId": 2, "delayTime": 1.5}]},
      {"id": 8, "paths": [{"gameEventId": 99, "delayTime": 0}, {"gameEventId": 2, "delayTime": 0}]}]})");
    WriteContent("templates/notice.json", R"({"name": "Notice", "components": [{"type": "RectTransform"},
      {"type": "Popup"}], "children": [{"name": "Panel", "components": [{"type": "RectTransform"}]}]})");
    WriteContent("scenes/home.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"},
      {"type": "Canvas"}, {"type": "PopupRegistry", "popups": [{"name": "Notice", "template": "notice"}]}]}]})");
    // The scene file must exist by now. A failed load ends SetUp here, before the listener is
    // added.
    ASSERT_TRUE(engine::scene::LoadScene("home"));
    engine::UIEvents::ListenAll([this](const std::string& name) {
      sent_.push_back(name);
      // Reads the popup's state at the moment of sending, which shows that hiding comes before the
      // first event. Tests that show no popup leave `popupStates_` empty.
      if (popup_) popupStates_.push_back(popup_->State());
    });
  }

  // A popup on screen with a second one waiting behind it.
  void ShowPopups() {
    popup_ = engine::Popups::Show("Notice");
    engine::Popups::Show("Notice");
    Frame(30);
    ASSERT_EQ(popup_->State(), engine::SurfaceState::Shown);
  }

  Sent sent_;
  engine::Handle<engine::Popup> popup_;
  std::vector<engine::SurfaceState> popupStates_;
};

TEST_F(NavigationHandlerTest, HidesThePopupsThenSendsEachEventAfterItsDelayInGameTime) {
  ShowPopups();
  NavigationHandler::Ins()->DoNavigate(7);
  EXPECT_EQ(popup_->State(), engine::SurfaceState::Hiding);
  EXPECT_EQ(engine::Popups::QueueCount(), 1) << "the waiting popup is dropped; the hiding one leaves when hidden";
  EXPECT_TRUE(sent_.empty()) << "a step without delay waits one frame";

  Frame();
  EXPECT_EQ(sent_, Sent{"GoToShop"});
  EXPECT_EQ(popupStates_, std::vector{engine::SurfaceState::Hiding});

  // A paused game holds the navigation.
  engine::time::SetScale(0);
  Frame(200);
  EXPECT_EQ(sent_, Sent{"GoToShop"});
  engine::time::SetScale(1);
  // The second step's 1.5 s must end between 85 and 95 running frames, which fits 90 frames of
  // 1/60 s. The 200 frames at scale 0 count for nothing.
  Frame(85);
  EXPECT_EQ(sent_, Sent{"GoToShop"});
  Frame(10);
  EXPECT_EQ(sent_, (Sent{"GoToShop", "OpenBooster"}));
  Frame(200);
  EXPECT_EQ(sent_.size(), 2u) << "the navigation ends after its last step";
}

TEST_F(NavigationHandlerTest, NavigationsStartedTogetherPlayEachOnItsOwn) {
  NavigationHandler& handler = *NavigationHandler::Ins();
  handler.DoNavigate(7);
  Frame(30);
  handler.DoNavigate(7);
  Frame();
  EXPECT_EQ(sent_, (Sent{"GoToShop", "GoToShop"}));
  // The second navigation starts 30 frames after the first, so its 90-frame delay ends near frame
  // 121. This wait reaches frame 131 and covers both.
  Frame(100);
  EXPECT_EQ(sent_, (Sent{"GoToShop", "GoToShop", "OpenBooster", "OpenBooster"}));
}

TEST_F(NavigationHandlerTest, MissingNavigationsEventsAndStepsAreLoggedAndPassedOver) {
  ShowPopups();
  testing_support::ExpectLoggedError("Navigation 404 does not exist");
  NavigationHandler::Ins()->DoNavigate(404);
  EXPECT_EQ(popup_->State(), engine::SurfaceState::Shown) << "a navigation that goes nowhere closes nothing";

  // Puts a null step between the two from the file, so the navigation plays event 99, null, event
  // 2. The event that arrives in the end shows that neither bad step stops the rest.
  NavigationAsset::Ins()->FindNavigationData(8)->paths.insert(
      NavigationAsset::Ins()->FindNavigationData(8)->paths.begin() + 1, nullptr);
  testing_support::ExpectLoggedError("Game event 99 does not exist");
  testing_support::ExpectLoggedError("Navigation 8 has an empty step");
  NavigationHandler::Ins()->DoNavigate(8);
  Frame(5);
  EXPECT_EQ(sent_, Sent{"OpenBooster"});
}

TEST_F(NavigationHandlerTest, SubscribersOfAScopeHearItsNotifications) {
  struct Listener {
    void Heard(NavigationHandler&) { ++count; }
    int count = 0;
  } listener;
  NavigationHandler& handler = *NavigationHandler::Ins();
  // Kept in a variable because Unsubscribe has to be given the same handler as Subscribe.
  auto heard = NavigationHandler::Handler::Bind(listener, &Listener::Heard);
  handler.Subscribe("Shop", heard, true);
  EXPECT_EQ(listener.count, 1) << "told at once when asked";
  const std::string shop = "Shop";
  handler.Notify(std::span(&shop, 1));
  handler.Unsubscribe("Shop", heard);
  handler.Notify(std::span(&shop, 1));
  // One call from subscribing and one from the first Notify; the second Notify comes after
  // Unsubscribe and adds none.
  EXPECT_EQ(listener.count, 2);
}

}  // namespace
}  // namespace orvix

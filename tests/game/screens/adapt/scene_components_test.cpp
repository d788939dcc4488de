/*
 * Checks small scene components that react to the camera, to being enabled or to popups. The zoom
 * tests send "CameraAnimation" through the level's broker and follow the orthographic size frame
 * by frame, with and without a ratio adapter on the same camera. Others count log lines to see how
 * often a camera is searched for, or switch a component on and off and look at the objects it
 * governs. The popup tests load a scene with a registered popup and compare the nodes before,
 * during and after its display.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/scene_render/scene_camera.h"
#include "engine/surfaces/popups.h"
#include "game/game_test.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/screens/adapt/camera_ratio_adapter.h"
#include "game/screens/adapt/check_purchase_main_view.h"
#include "game/screens/adapt/detect_resolution.h"
#include "game/screens/adapt/find_camera.h"
#include "game/screens/adapt/hide_when_enable.h"
#include "game/screens/adapt/hide_when_show_popup.h"
#include "logged_errors.h"

namespace {

using engine::SceneObject;
using engine::World;

using testing_support::Find;

// Counts whole lines that equal the text, so a search repeated every frame can be told from one
// that has stopped.
int InfosOf(const std::string& line) {
  std::vector<std::string> infos = testing_support::LoggedInfos();
  return static_cast<int>(std::count(infos.begin(), infos.end(), line));
}

class DetectResolutionTest : public testing_support::GameTest {
 protected:
  // The camera has its size of 7 before the zoom component is added, and the component's fields
  // are filled in by the callback passed to AddComponent. The camera pointer is kept for Size(),
  // which must not be called before this method or another assignment has set it.
  game::DetectResolution& MakeZoom(float startOffset, float timeAnimation) {
    World::Get().CreateObject("Level").AddComponent<game::GameManager>();
    SceneObject& object = World::Get().CreateObject("Main Camera");
    camera = &object.AddComponent<engine::SceneCamera>([](engine::SceneCamera& eye) { eye.orthographicSize = 7; });
    return object.AddComponent<game::DetectResolution>([=](game::DetectResolution& zoom) {
      zoom.startOffset = startOffset;
      zoom.timeAnimation = timeAnimation;
    });
  }
  float Size() const { return camera->orthographicSize; }

  engine::SceneCamera* camera = nullptr;
};

TEST_F(DetectResolutionTest, TheZoomRunsFromTheOffsetToTheBaseSizeOverItsTime) {
  game::DetectResolution& zoom = MakeZoom(4, 1);
  // No frame has run yet, so the component replaces the camera's 7 with 11 as soon as it is added.
  EXPECT_FLOAT_EQ(Size(), 11);
  Frame();
  game::GameBroker::Notify({"CameraAnimation"});
  EXPECT_EQ(InfosOf("Start Animation Camera"), 1);
  // The notification moves the camera at once to the base size plus the offset, 11 + 4 = 15,
  // without waiting for a frame.
  EXPECT_FLOAT_EQ(Size(), 15);
  Frame(30);
  // Thirty frames are half of the one second, so half of the offset is left: 11 + 2 = 13. The
  // tolerance allows for the frame on which the zoom begins.
  EXPECT_NEAR(Size(), 13, 0.1f);
  Frame(31);
  // 61 frames have now passed, one more than the second needs, so the end value must be reached
  // exactly.
  EXPECT_FLOAT_EQ(Size(), 11);
  // Disabled, it no longer hears the level.
  zoom.SetEnabled(false);
  game::GameBroker::Notify({"CameraAnimation"});
  // Had the message been heard, the size would have jumped to 15 as it did above.
  EXPECT_FLOAT_EQ(Size(), 11);
}

// With a duration of zero there is no frame between the message and the check, so the end size has
// to be set within the notification itself and the starting 15 must not remain.
TEST_F(DetectResolutionTest, AZoomOfNoTimeLandsOnTheBaseSizeAtOnce) {
  MakeZoom(4, 0);
  Frame();
  game::GameBroker::Notify({"CameraAnimation"});
  EXPECT_FLOAT_EQ(Size(), 11);
}

TEST_F(DetectResolutionTest, ATallScreenKeepsTheCameraSizeOfItsShapeAfterTheZoom) {
  // 750 / 1750 is about 0.4286, the same shape as 9 : 21, so the adapter takes the tall row with
  // its size of 14.5 and not the usual 11.
  engine::CanvasSystem::Get().SetScreen({750, 1750});
  World::Get().CreateObject("Level").AddComponent<game::GameManager>();
  SceneObject& object = World::Get().CreateObject("Main Camera");
  camera = &object.AddComponent<engine::SceneCamera>();
  object.AddComponent<game::CameraRatioAdapter>([](game::CameraRatioAdapter& adapter) {
    adapter.cameraName = "Main Camera";
    game::CameraRatioData usual;
    usual.cameraWH = {9, 16};
    usual.orthographicSize = 11;
    game::CameraRatioData tall;
    tall.cameraWH = {9, 21};
    tall.orthographicSize = 14.5f;
    adapter.ratioList = {usual, tall};
  });
  object.AddComponent<game::DetectResolution>([](game::DetectResolution& zoom) {
    zoom.startOffset = 4;
    zoom.timeAnimation = 1;
  });
  // The adapter needs this frame to apply its row. The zoom must then measure from 14.5, giving
  // 14.5 + 4 = 18.5 at its start.
  Frame();
  ASSERT_FLOAT_EQ(Size(), 14.5f) << "the adapter frames the tall screen";
  game::GameBroker::Notify({"CameraAnimation"});
  EXPECT_FLOAT_EQ(Size(), 18.5f) << "the zoom starts wider than the shape's size";
  Frame(61);
  EXPECT_FLOAT_EQ(Size(), 14.5f) << "and ends on it";
  // A second lesson start zooms the same way.
  game::GameBroker::Notify({"CameraAnimation"});
  Frame(61);
  EXPECT_FLOAT_EQ(Size(), 14.5f);
}

class SceneComponentsTest : public testing_support::GameTest {};

TEST_F(SceneComponentsTest, ACanvasLooksForItsCameraEveryFrameUntilOneOfThatNameExists) {
  SceneObject& canvas = World::Get().CreateObject("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  game::FindCamera& finder =
      canvas.AddComponent<game::FindCamera>([](game::FindCamera& find) { find.cameraName = "UI Camera"; });
  // A camera under another name must not satisfy the search, so three frames give three logged
  // attempts and an unset handle.
  World::Get().CreateObject("Other Camera").AddComponent<engine::SceneCamera>();
  Frame(3);
  EXPECT_FALSE(finder.worldCamera);
  EXPECT_EQ(InfosOf("Find Camera"), 3);
  engine::SceneCamera& camera = World::Get().CreateObject("UI Camera").AddComponent<engine::SceneCamera>();
  Frame(3);
  EXPECT_EQ(finder.worldCamera.Get(), &camera);
  // Only the first of these three frames searches, which makes 3 + 1 = 4. Once the handle is set,
  // the remaining frames add no line.
  EXPECT_EQ(InfosOf("Find Camera"), 4);
}

TEST_F(SceneComponentsTest, ObjectsShownTogetherFollowTheComponentBothWays) {
  // The switch starts inactive, so loading the scene changes neither object. Activating it is what
  // hides the one and shows the other.
  WriteContent("scenes/together.json", R"({"objects": [
    {"name": "Hidden"}, {"name": "Shown", "active": false},
    {"name": "Switch", "active": false, "components": [
      {"type": "HideWhenEnable", "objectsToHide": ["/Hidden"], "objectsToEnableTogether": ["/Shown"]}]}]})");
  ASSERT_TRUE(engine::scene::LoadScene("together"));
  SceneObject& hidden = Find("Hidden");
  SceneObject& shown = Find("Shown");
  Find("Switch").SetActive(true);
  EXPECT_FALSE(hidden.ActiveSelf());
  EXPECT_TRUE(shown.ActiveSelf());
  // Only the component is disabled here while its object stays active, so the reversal hangs on
  // the component's own state.
  Find("Switch").GetComponent<game::HideWhenEnable>()->SetEnabled(false);
  EXPECT_TRUE(hidden.ActiveSelf());
  EXPECT_FALSE(shown.ActiveSelf());
}

class PopupNodesTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    WriteContent("templates/popups/notice.json",
                 R"({"name": "Notice", "components": [{"type": "RectTransform"}, {"type": "Popup"}]})");
    // Purchase starts inactive, so its check has to switch it on, not merely leave it alone. The
    // second HideWhenShowPopup has no node set and must get through every frame without one.
    WriteContent("scenes/nodes.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "PopupRegistry", "popups": [{"name": "Notice", "template": "popups/notice"}]}]},
      {"name": "Pile"}, {"name": "Purchase", "active": false},
      {"name": "Checks", "components": [{"type": "HideWhenShowPopup", "gameNode": "/Pile"},
        {"type": "CheckPurchaseMainView", "purchaseNode": "/Purchase"}, {"type": "HideWhenShowPopup"}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("nodes"));
  }
};

TEST_F(PopupNodesTest, NodesStepAsideExactlyWhileAPopupIsOnScreen) {
  SceneObject& pile = Find("Pile");
  SceneObject& purchase = Find("Purchase");
  Frame();
  EXPECT_TRUE(pile.ActiveSelf());
  EXPECT_TRUE(purchase.ActiveSelf());
  engine::Popup* popup = engine::Popups::Show("Notice");
  ASSERT_NE(popup, nullptr);
  Frame(2);
  // Confirms that the popup really counts as visible before the nodes are judged. Otherwise a
  // popup that failed to open would look like a fault in the components.
  ASSERT_TRUE(engine::Popups::IsAnyVisible());
  EXPECT_FALSE(pile.ActiveSelf());
  EXPECT_FALSE(purchase.ActiveSelf());
  popup->Hide(true);
  Frame(2);
  ASSERT_FALSE(engine::Popups::IsAnyVisible());
  EXPECT_TRUE(pile.ActiveSelf());
  EXPECT_TRUE(purchase.ActiveSelf());
}

}  // namespace

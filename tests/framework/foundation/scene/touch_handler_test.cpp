/*
 * Checks the component that turns pointer input on a scene object into began, moved, ended and
 * click events. The fixture records each event's name, data and data address, and Press, MoveTo
 * and Release take world points, which ScreenOf turns into screen points. Each of them runs frames
 * after its input, so a test can check the events straight away. The cases cover dragging, covered
 * targets, following the finger on a plane, cancelled touches, canvas controls and the choice of
 * camera.
 */
#include "framework/foundation/scene/touch_handler.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/physics/components/collider.h"
#include "engine/scene_render/scene_camera.h"
#include "framework/foundation/scene/touch_plane.h"
#include "framework/framework_test.h"

namespace test_touch {

using engine::SceneObject;
using orvix::TouchHandler;

// Where a scene-wired click lands.
class ClickSink : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<ClickSink>& type) {
    type.Base<engine::Component>().Method("Clicked", &ClickSink::Clicked);
  }
  void Clicked() { order->push_back("clickEvent"); }
  // Borrowed from the fixture, so wired clicks land in the same list as the other events; it must
  // be set before a click arrives.
  std::vector<std::string>* order = nullptr;
};

// A camera looking straight down on a unit box at the origin, whose top face is at y 0.5.
class Touches : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::types::Register<ClickSink>("ClickSink");
    SceneObject& eye = engine::World::Get().CreateObject("Camera");
    eye.SetPosition({0, 10, 0});
    eye.SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0)));
    // With an orthographic view looking straight down, height does not shift a point on screen, so
    // a press aimed at (0.2, 0, 0) hits the top face at (0.2, 0.5, 0).
    camera = &eye.AddComponent<engine::SceneCamera>([](engine::SceneCamera& c) { c.orthographic = true; });
    SceneObject& box = engine::World::Get().CreateObject("Target");
    box.AddComponent<engine::BoxCollider>();
    handler = &box.AddComponent<TouchHandler>();
    Record(handler->onTouchBegan, "began");
    Record(handler->onTouchMoved, "moved");
    Record(handler->onTouchEnded, "ended");
    Record(handler->onClick, "click");
    Frame();
  }
  void Record(TouchHandler::TouchEvent& event, std::string name) {
    event.Add([this, name](const TouchHandler::TouchData& data) {
      order.push_back(name);
      seen.push_back(data);
      // Kept only to compare identity between events. The data itself is copied above, so the
      // checks never read through these pointers.
      addresses.push_back(&data);
    });
  }
  glm::vec2 ScreenOf(glm::vec3 world) const {
    return glm::vec2(camera->WorldToScreenPoint(engine::CanvasSystem::Get().ScreenSize(), world));
  }
  engine::CanvasInput& Input() { return engine::CanvasSystem::Get().Input(); }
  void Press(glm::vec3 world) {
    Input().PointerDown(ScreenOf(world));
    Frame();
  }
  void MoveTo(glm::vec3 world) {
    Input().PointerMove(ScreenOf(world));
    Frame();
  }
  void Release(glm::vec3 world) {
    // The pointer is moved first, so a release away from the press point also counts as a move to
    // that place.
    Input().PointerMove(ScreenOf(world));
    Input().PointerUp(ScreenOf(world));
    // Two frames leave room for the click, which follows the ended event.
    Frame(2);
  }

  engine::SceneCamera* camera = nullptr;
  TouchHandler* handler = nullptr;
  std::vector<std::string> order;
  std::vector<TouchHandler::TouchData> seen;
  std::vector<const TouchHandler::TouchData*> addresses;
};

// The points pass through a screen projection and back in float, so they are compared with a small
// tolerance.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(Touches, AStillPressOnTheTargetClicksAfterItsRelease) {
  ClickSink& sink = handler->Owner().AddComponent<ClickSink>();
  sink.order = &order;
  // Wires the click by hand the way a scene would: the receiving component, its reflected method,
  // no arguments and a target name.
  handler->clickEvent.wired.push_back(
      {engine::Handle<engine::Object>(sink), engine::types::Of<ClickSink>()->FindMethod("Clicked"), {}, "Target"});
  Press({0.2f, 0, 0});
  EXPECT_TRUE(handler->isTouched);
  ASSERT_EQ(seen.size(), 1u);
  ExpectNear(seen[0].position, {0, 0, 0});  // the press reports the object's own position
  ExpectNear(seen[0].deltaTranslation, {0, 0, 0});
  ExpectNear(handler->touchPosition, {0.2f, 0.5f, 0});
  // The shared plane is moved to the point that was hit, even though this handler does not follow
  // the finger on it.
  ExpectNear(orvix::TouchPlane::Ins()->Owner().Position(), {0.2f, 0.5f, 0});

  Release({0.2f, 0, 0});
  EXPECT_EQ(order, (std::vector<std::string>{"began", "ended", "click", "clickEvent"}));
  EXPECT_FALSE(handler->isTouched);
  // Entry 0 is began, so this compares ended with click: both get the very same data object, not
  // equal copies.
  EXPECT_EQ(addresses[1], addresses[2]);
}

TEST_F(Touches, AMovedPressFollowsTheTargetScaledAndDoesNotClick) {
  handler->sensitive = 2;
  Press({0, 0, 0});
  MoveTo({0.3f, 0, 0.1f});
  EXPECT_TRUE(handler->Drag());
  ASSERT_EQ(order, (std::vector<std::string>{"began", "moved"}));
  ExpectNear(seen[1].position, {0.3f, 0.5f, 0.1f});
  // Only the movement is scaled: (0.3, 0, 0.1) times a sensitivity of 2 gives (0.6, 0, 0.2), while
  // the position stays the point that was hit.
  ExpectNear(seen[1].deltaTranslation, {0.6f, 0, 0.2f});
  ExpectNear(handler->touchPosition, {0.3f, 0.5f, 0.1f});
  Release({0.3f, 0, 0.1f});
  // The press moved, so the release ends it without a click.
  EXPECT_EQ(order.back(), "ended");
  EXPECT_FALSE(handler->isTouched);

  order.clear();
  // The moved state belongs to a single press, so a still press after a drag clicks again.
  Press({0, 0, 0});
  Release({0, 0, 0});
  EXPECT_EQ(order, (std::vector<std::string>{"began", "ended", "click"}));
}

TEST_F(Touches, AnObjectInFrontTakesThePressUnlessItIsFree) {
  SceneObject& cover = engine::World::Get().CreateObject("Cover");
  // The cover lies between the camera at height 10 and the target's top at 0.5, so it is hit
  // first.
  cover.SetPosition({0, 2, 0});
  cover.AddComponent<engine::BoxCollider>();
  Press({0, 0, 0});
  Release({0, 0, 0});
  EXPECT_TRUE(order.empty());

  handler->freeTouch = true;
  // Shifted a little off the press point to tell the two apart: a free touch reports the object's
  // own position, z 0.1, not the point pressed at z 0.
  handler->Owner().SetPosition({0, 0, 0.1f});
  Press({0, 0, 0});
  ASSERT_EQ(order, std::vector<std::string>{"began"});
  ExpectNear(handler->touchPosition, {0, 0, 0.1f});
}

TEST_F(Touches, OnThePlaneTheFingerIsFollowedOverEmptyGroundAtThePressHeight) {
  handler->usePlane = true;
  Press({0, 0, 0});
  // The box reaches only 0.5 from the origin, so this point is off the target and only the plane
  // can be hit here.
  MoveTo({2, 0, 1});
  ASSERT_EQ(order, (std::vector<std::string>{"began", "moved"}));
  // The slab lies at the press point, 0.1 thick.
  ExpectNear(seen[1].position, {2, 0.55f, 1});
  // With the plane in use a release off the target still ends the press.
  Release({3, 0, 1});
  ASSERT_EQ(order.back(), "ended");

  // The slab neither covers the target for the next press nor pushes what it was moved into.
  order.clear();
  Press({0.1f, 0, 0});
  EXPECT_EQ(order, std::vector<std::string>{"began"});
}

TEST_F(Touches, AReleaseOffTheTargetLeavesThePressOpenButACancelClosesIt) {
  Press({0, 0, 0});
  MoveTo({2, 0, 0});
  EXPECT_TRUE(handler->Drag());  // moved, though nothing was hit
  Release({2, 0, 0});
  // Without the plane, moving and releasing off the target raise neither moved nor ended, and
  // isTouched stays set.
  EXPECT_EQ(order, std::vector<std::string>{"began"});
  EXPECT_TRUE(handler->isTouched);

  // A new press begins normally although the one before it was never closed.
  Press({0, 0, 0});
  Input().CancelPointer();
  Frame();
  EXPECT_FALSE(handler->isTouched);
  EXPECT_EQ(order, (std::vector<std::string>{"began", "began"}));  // the cancel itself raises nothing
  // A later touch that never pressed the target raises nothing on it, released there or not.
  order.clear();
  Press({2, 0, 0});
  Release({0, 0, 0});
  EXPECT_TRUE(order.empty());
}

TEST_F(Touches, APressOverACanvasControlIsNotSeenUnlessAskedFor) {
  SceneObject& canvas = engine::World::Get().CreateObject("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  SceneObject& panel = canvas.AddChild("Panel");
  // Stretches the panel over the whole canvas, so wherever the target is pressed, the pointer is
  // also over a control.
  panel.AddComponent<engine::RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  panel.AddComponent<engine::Image>();
  Frame();
  Press({0, 0, 0});
  Release({0, 0, 0});
  EXPECT_TRUE(order.empty());

  // When set, the handler skips the check for canvas controls and takes the press right through
  // the panel.
  handler->ignorePointerOverUI = true;
  Press({0, 0, 0});
  Release({0, 0, 0});
  EXPECT_EQ(order, (std::vector<std::string>{"began", "ended", "click"}));
}

TEST_F(Touches, ANamedCameraIsUsedWhenTheMainOneIsNotWanted) {
  auto& side = engine::World::Get().CreateObject("Side").AddComponent<engine::SceneCamera>();
  struct Case {
    bool useMain;
    std::string name;
    engine::SceneCamera* expected;
  };
  // The main camera wins over a name when it is wanted, and it is also the fallback when no camera
  // has the given name.
  for (const Case& c : {Case{true, "Side", camera}, Case{false, "Side", &side}, Case{false, "Nowhere", camera},
                        Case{false, "", camera}}) {
    auto& other = handler->Owner().AddComponent<TouchHandler>([&c](TouchHandler& h) {
      h.useMainCamera = c.useMain;
      h.camera = c.name;
    });
    EXPECT_EQ(other.GetCamera(), c.expected) << c.useMain << " " << c.name;
  }
}

}  // namespace test_touch

/*
 * Checks where anchors, pivot, position and size delta put rectangles on a scaled canvas. The
 * tests build a small tree, run a frame so that the layout is worked out, then compare world
 * rectangles with values computed by hand. One test repeats this for several window sizes and also
 * converts points between canvas and window; the other moves a child to a new parent.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"

namespace {

using engine::CanvasRect;
using engine::SceneObject;

void ExpectRect(const CanvasRect& actual, glm::vec2 min, glm::vec2 size, const std::string& what) {
  EXPECT_NEAR(actual.min.x, min.x, 1e-3f) << what;
  EXPECT_NEAR(actual.min.y, min.y, 1e-3f) << what;
  EXPECT_NEAR(actual.size.x, size.x, 1e-3f) << what;
  EXPECT_NEAR(actual.size.y, size.y, 1e-3f) << what;
}

class RectTransformTest : public canvas_testing::CanvasTest {};

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceRectsInReferenceUnitsAtAnyWindow) {
  SceneObject& root = MakeCanvas();
  // Anchored and pivoted at the canvas's top-right corner (w, h): its own top-right lies at (w -
  // 10, h - 20), so its minimum is (w - 110, h - 70).
  SceneObject& badge = AddRect(root, "Badge", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50});
  SceneObject& panel = AddRect(root, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
  // Stretched across the panel, which is w - 40 wide, less 20: w - 60. Its top hangs 10 below the
  // panel's top at h - 20, so its bottom is h - 30 - 60 = h - 90.
  SceneObject& bar = AddRect(panel, "Bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 60});
  SceneObject& dot = AddRect(panel, "Dot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {5, 5}, {10, 10});
  auto* canvas = root.GetComponent<engine::Canvas>();

  struct Case {
    glm::vec2 screen;
    float match;
    glm::vec2 canvasSize;
  };
  // Match 0 holds the width at 750 units: 540 / 750 gives a scale of 0.72 and a height of 960 /
  // 0.72. Match 1 holds the height at 1334 instead.
  const Case cases[] = {
      {{540, 960}, 0, {750, 960 / 0.72f}},
      {{1080, 1920}, 0, {750, 1920 / 1.44f}},
      {{1080, 1440}, 1, {1080 / (1440 / 1334.f), 1334}},
  };
  for (const Case& c : cases) {
    std::string what = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y));
    canvas->match = c.match;
    engine::CanvasSystem::Get().SetScreen(c.screen);
    UiFrame();
    float w = c.canvasSize.x;
    float h = c.canvasSize.y;
    EXPECT_NEAR(canvas->Size().x, w, 1e-2f) << what;
    EXPECT_NEAR(canvas->Size().y, h, 1e-2f) << what;
    ExpectRect(WorldRect(badge), {w - 110, h - 70}, {100, 50}, what + " badge");
    ExpectRect(WorldRect(panel), {20, 20}, {w - 40, h - 40}, what + " panel");
    ExpectRect(WorldRect(bar), {30, h - 90}, {w - 60, 60}, what + " bar");
    ExpectRect(WorldRect(dot), {w / 2 + 5, h / 2 + 5}, {10, 10}, what + " dot");

    // The badge's top-right corner in window pixels, and back.
    glm::vec2 corner = canvas->CanvasToScreen(badge.GetComponent<engine::RectTransform>()->WorldCorners()[2]);
    float scale = c.screen.x / w;
    EXPECT_NEAR(corner.x, c.screen.x - 10 * scale, 1e-2f) << what;
    EXPECT_NEAR(corner.y, c.screen.y - 20 * scale, 1e-2f) << what;
    // The window's centre is the panel's centre too. The dot's pivot lies 5 units right of and
    // above it, so the point is (-5, -5) from the pivot.
    glm::vec2 local = dot.GetComponent<engine::RectTransform>()->ScreenToLocal(c.screen * 0.5f);
    EXPECT_NEAR(local.x, -5, 1e-2f) << what;
    EXPECT_NEAR(local.y, -5, 1e-2f) << what;
  }
}

TEST_F(RectTransformTest, MovingAnObjectToAnotherParentPlacesItThereByTheNextPass) {
  SceneObject& root = MakeCanvas();
  SceneObject& left = AddBox(root, "Left", {0, 0}, {100, 100});
  SceneObject& right = AddBox(root, "Right", {400, 0}, {300, 200});
  SceneObject& child = AddRect(left, "Child", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  UiFrame();
  ExpectRect(WorldRect(child), {0, 0}, {100, 100}, "before");
  // The child's anchors span its parent with no size delta, so it must take on the new parent's
  // whole rectangle.
  child.SetParent(&right, false);
  UiFrame();
  ExpectRect(WorldRect(child), {400, 0}, {300, 200}, "after");
}

}  // namespace

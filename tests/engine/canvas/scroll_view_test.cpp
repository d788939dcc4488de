/*
 * Drives scroll views with a simulated pointer and with direct calls, and checks where the content
 * comes to rest. Hold presses and drags over several frames and leaves the pointer down; Release
 * lifts it, so a test can look at the content in between. Offsets are read from the content's
 * anchored position, which grows as the content moves up. With content 1500 high in a view of 600
 * the offset runs from 0 at the top to 900 at the bottom, while the vertical position runs from 1
 * to 0.
 */
#include "engine/canvas/scroll_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"

namespace {

using engine::MovementType;
using engine::RectTransform;
using engine::SceneObject;
using engine::ScrollView;

class ScrollViewTest : public canvas_testing::CanvasTest {
 protected:
  // A 500 x 600 view at (100, 200) over content 1500 high, anchored to the view's top.
  ScrollView& MakeView(SceneObject& parent, glm::vec2 position = {100, 200}) {
    SceneObject& view = AddBox(parent, "View", position, {500, 600});
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::RectMask>();
    SceneObject& content = AddRect(view, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1500});
    return view.AddComponent<ScrollView>(
        [&content](ScrollView& scroll) { scroll.content = content.GetComponent<RectTransform>(); });
  }
  static float ContentY(const ScrollView& view) { return view.content->AnchoredPosition().y; }
  void Hold(glm::vec2 from, glm::vec2 to) {
    Input().PointerDown(from);
    UiFrame();
    // The drag is spread over six frames, so the view sees steady movement, from which a fling can
    // take its speed, and not one jump.
    for (int i = 1; i <= 6; ++i) {
      Input().PointerMove(from + (to - from) * (static_cast<float>(i) / 6.f));
      UiFrame();
    }
  }
  void Release(glm::vec2 at) {
    Input().PointerUp(at);
    UiFrame();
  }
};

TEST_F(ScrollViewTest, BoundsHoldTheContentClampedOrSpringingBack) {
  struct Case {
    MovementType movement;
    glm::vec2 to;
    float bound;
  };
  const Case cases[] = {
      {MovementType::Clamped, {350, 200}, 0},
      {MovementType::Clamped, {350, 1500}, 900},
      {MovementType::Elastic, {350, 200}, 0},
      {MovementType::Elastic, {350, 1500}, 900},
  };
  glm::vec2 from{350, 500};
  for (const Case& c : cases) {
    std::string what =
        std::string(c.movement == MovementType::Clamped ? "clamped" : "elastic") + " to " + std::to_string(c.bound);
    SceneObject& root = MakeCanvas();
    ScrollView& view = MakeView(root);
    view.movementType = c.movement;
    // Pulling down at the top, or far up past the bottom.
    UiFrame();
    // Position 0.2 is an offset of 900 * 0.8 = 720. Dragging up by 1000 from there would reach
    // 1720, far past the bound of 900.
    if (c.bound > 0) view.SetVerticalPosition(0.2f);
    Hold(from, c.to);
    float pulled = ContentY(view);
    if (c.movement == MovementType::Clamped) {
      EXPECT_NEAR(pulled, c.bound, 1e-3f) << what;
    } else {
      float overshoot = pulled - c.bound;
      EXPECT_GT(std::abs(overshoot), 1.f) << what;
      // Elastic content follows the finger with resistance. Pulled down by 300 from the top, it
      // must leave the bound by less than 150.
      EXPECT_LT(std::abs(overshoot), std::abs(c.to.y - from.y) * 0.5f) << what << ": pulled less than the finger";
    }
    Release(c.to);
    // Ninety frames give elastic content time to spring back. The velocity must then be exactly
    // zero, so that the view has really come to rest and is not still creeping.
    UiFrame(90);
    EXPECT_NEAR(ContentY(view), c.bound, 0.05f) << what;
    EXPECT_EQ(view.Velocity(), glm::vec2(0)) << what;
    // The next case builds its canvas in the same place, so the old one is removed and a frame is
    // run first.
    root.Destroy();
    UiFrame();
  }
}

TEST_F(ScrollViewTest, AFlingGlidesOnThenStopsAndPositionsRunFromBottomToTop) {
  SceneObject& root = MakeCanvas();
  ScrollView& view = MakeView(root);
  std::vector<glm::vec2> reported;
  view.onValueChanged.Add([&reported](glm::vec2 position) { reported.push_back(position); });
  UiFrame();
  EXPECT_NEAR(view.VerticalPosition(), 1, 1e-4f) << "at the top";
  // The finger moves up by 200, which takes the content towards its bottom end. There are 900
  // units to go, so the fling has room to glide on after the release.
  Hold({350, 300}, {350, 500});
  Release({350, 500});
  float atRelease = ContentY(view);
  UiFrame();
  EXPECT_GT(ContentY(view), atRelease) << "glides on";
  UiFrame(300);
  EXPECT_EQ(view.Velocity(), glm::vec2(0));
  EXPECT_GT(ContentY(view), atRelease);
  EXPECT_LE(ContentY(view), 900.f);
  ASSERT_FALSE(reported.empty());
  // The last report must match the resting position, so a listener that relies on reports alone
  // does not end up with an old value.
  EXPECT_NEAR(reported.back().y, view.VerticalPosition(), 1e-5f);

  view.SetVerticalPosition(0);
  // Setting the position takes effect without a frame: 0 gives 900 and 0.5 gives 450.
  EXPECT_NEAR(ContentY(view), 900, 1e-3f);
  view.SetVerticalPosition(0.5f);
  EXPECT_NEAR(ContentY(view), 450, 1e-3f);
  view.ScrollContentTo({0, 5000}, 0.25f);
  UiFrame(20);
  EXPECT_NEAR(ContentY(view), 900, 1e-3f) << "a glide to beyond the end stops at the end";
}

TEST_F(ScrollViewTest, ASmoothScrollReportsItsProgressUntilItEndsOrIsReplaced) {
  SceneObject& root = MakeCanvas();
  ScrollView& view = MakeView(root);
  UiFrame();
  std::vector<float> first;
  view.ScrollContentTo({0, 600}, 0.25f, [&first](float t) { first.push_back(t); });
  UiFrame(30);
  // Progress is reported while frames pass, not just at the end. The values never fall, and the
  // last is exactly 1, so a caller can take that as the end of the scroll.
  ASSERT_GE(first.size(), 10u);
  EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
  EXPECT_EQ(first.back(), 1.f);
  EXPECT_NEAR(ContentY(view), 600, 1e-3f);

  std::vector<float> replaced;
  view.ScrollContentTo({0, 0}, 0.5f, [&replaced](float t) { replaced.push_back(t); });
  // One report per frame makes three. The new scroll then takes over, so the first callback gets
  // neither further values nor a final 1.
  UiFrame(3);
  view.ScrollContentTo({0, 300}, 0.1f);
  UiFrame(30);
  EXPECT_EQ(replaced.size(), 3u) << "a scroll that replaces it ends its reports";
  EXPECT_LT(replaced.back(), 1.f);
}

TEST_F(ScrollViewTest, ADragAcrossAHorizontalListGoesToTheVerticalViewAroundIt) {
  struct Case {
    const char* name;
    glm::vec2 move;
    bool outerMoves;
  };
  // The larger part of the movement picks the view: the outer one when it is vertical, the inner
  // list when it is horizontal. An exact diagonal stays with the inner list.
  const Case cases[] = {
      {"mostly vertical", {5, 100}, true},
      {"mostly horizontal", {-100, 5}, false},
      {"exactly diagonal", {-60, 60}, false},
  };
  for (const Case& c : cases) {
    SceneObject& root = MakeCanvas();
    ScrollView& outer = MakeView(root);
    // Without inertia in either view, the offsets after the release come from the drag alone.
    outer.inertia = false;
    SceneObject& strip = AddRect(outer.content->Owner(), "Strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 200});
    strip.AddComponent<engine::Image>();
    SceneObject& cards = AddRect(strip, "Cards", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {2000, 0});
    auto& inner = strip.AddComponent<ScrollView>([&cards](ScrollView& scroll) {
      scroll.content = cards.GetComponent<RectTransform>();
      scroll.horizontal = true;
      scroll.vertical = false;
      scroll.inertia = false;
    });
    UiFrame();
    float outerStart = ContentY(outer);
    glm::vec2 onStrip = WorldRect(strip).Center();
    Hold(onStrip, onStrip + c.move);
    Release(onStrip + c.move);
    if (c.outerMoves) {
      EXPECT_GT(ContentY(outer), outerStart + 50) << c.name;
      // The comparison is exact: the view that does not take the drag must not move at all, even
      // though the finger also moved 5 units its way.
      EXPECT_EQ(inner.content->AnchoredPosition().x, 0) << c.name;
    } else {
      EXPECT_EQ(ContentY(outer), outerStart) << c.name;
      EXPECT_LT(inner.content->AnchoredPosition().x, -30) << c.name;
    }
    root.Destroy();
    UiFrame();
  }
}

}  // namespace

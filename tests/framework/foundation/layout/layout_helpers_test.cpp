/*
 * Checks the layout helpers against figures worked out by hand, from plain arithmetic up to
 * elements placed on a canvas. The clamp, colour, angle and rectangle tests are tables or direct
 * calls that need no world. The element tests build a canvas of 750 x 1334 and read positions back
 * in canvas units, with y growing upwards. The scrolling fixture extends that one with a viewport,
 * content and ten rows, and the jump test runs tweens frame by frame and measures how near the
 * path comes to given points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/linear_layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene_render/scene_camera.h"
#include "framework/foundation/layout/color_ext.h"
#include "framework/foundation/layout/math_ext.h"
#include "framework/foundation/layout/rect_ext.h"
#include "framework/foundation/layout/rect_transform_ext.h"
#include "framework/foundation/layout/scroll_view_extensions.h"
#include "framework/foundation/layout/tween_ext.h"
#include "framework/foundation/layout/vector_ext.h"
#include "framework/framework_test.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;

TEST(MathExtTest, ClampUsesTheWholeSixtyFourBitRangeAndPrefersMax) {
  // Far above the 32-bit limit of about 2.1 billion, so a clamp that narrowed its numbers would
  // fail.
  constexpr std::int64_t kBig = 5'000'000'000'000;
  struct Case {
    std::int64_t value, min, max, expected;
  };
  // In the first row min 10 lies above max 1, and the answer is max. In the last row the smallest
  // 64-bit value is clamped to -1; subtracting or negating it on the way could overflow.
  const Case cases[] = {
      {5, 10, 1, 1},
      {-3, 0, 100, 0},
      {7, 0, 10, 7},
      {kBig, 0, kBig - 1, kBig - 1},
      {-kBig, -kBig + 1, 0, -kBig + 1},
      {std::numeric_limits<std::int64_t>::min(), -1, 1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(orvix::MathExt::Clamp(c.value, c.min, c.max), c.expected) << c.value << " in " << c.min << ".." << c.max;
  }
}

TEST(ColorExtTest, ParsesHtmlColoursAndGivesTransparentBlackOtherwise) {
  struct Case {
    std::string text;
    engine::Color expected;
  };
  // Hexadecimal 80 is 128, so both the alpha of "#00ff0080" and the channels of "Grey" come to
  // 128/255.
  const float half = 128.f / 255.f;
  // Three or four digits are a short form with each digit doubled, so "#00f" reads as "#0000ff"
  // and the last digit of "#fff0" is an alpha of 0. Five digits, digits outside the hexadecimal
  // range, unknown names and empty text all give zero in every channel, alpha included.
  const Case cases[] = {
      {"#ff0000", {1, 0, 0, 1}}, {"#00ff0080", {0, 1, 0, half}},  {"#00f", {0, 0, 1, 1}},     {"#fff0", {1, 1, 1, 0}},
      {"red", {1, 0, 0, 1}},     {"Grey", {half, half, half, 1}}, {"nocolour", {0, 0, 0, 0}}, {"#12345", {0, 0, 0, 0}},
      {"", {0, 0, 0, 0}},        {"#gg0000", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    engine::Color color = orvix::ColorExt::Parse(c.text);
    EXPECT_NEAR(color.r, c.expected.r, 1e-6) << c.text;
    EXPECT_NEAR(color.g, c.expected.g, 1e-6) << c.text;
    EXPECT_NEAR(color.b, c.expected.b, 1e-6) << c.text;
    EXPECT_NEAR(color.a, c.expected.a, 1e-6) << c.text;
  }
}

TEST(VectorExtTest, AnglesAreHeadingsInDegreesAndZeroForOnePoint) {
  struct Case {
    glm::vec3 from, to;
    float expected;
  };
  // The heading is measured from +z towards +x and ignores y. From (2, 0, 2) to (1, 0, 1) both x
  // and z fall by 1, which gives -135. A gap of 0.000001 counts as the same point, and so does a
  // difference in y alone; both give 0.
  const Case flat[] = {
      {{0, 0, 0}, {1, 5, 0}, 90},   {{0, 0, 0}, {0, 0, -1}, 180}, {{0, 0, 0}, {1e-6f, 0, 0}, 0},
      {{2, 0, 2}, {1, 0, 1}, -135}, {{0, 0, 0}, {0, 3, 0}, 0},
  };
  for (const Case& c : flat) EXPECT_NEAR(orvix::Vector3Ext::AngleY(c.from, c.to), c.expected, 1e-4f);

  // In the plane y takes the part of depth, so a diagonal is a true 45 degrees rather than a flat 90.
  const Case plane[] = {
      {{0, 0, 0}, {1, 1, 0}, 45},
      {{0, 0, 0}, {0, -1, 0}, 180},
      {{0, 0, 0}, {-1, 0, 0}, -90},
      {{3, 3, 0}, {3, 3, 0}, 0},
  };
  for (const Case& c : plane) {
    EXPECT_NEAR(orvix::Vector2Ext::AngleY(glm::vec2(c.from), glm::vec2(c.to)), c.expected, 1e-4f);
  }
  // The points differ by 3 and 4, so the distance is 5 and the squared distance, which skips the
  // root, is 25.
  EXPECT_FLOAT_EQ(orvix::Vector3Ext::Distance({1, 2, 3}, {4, 6, 3}), 5);
  EXPECT_FLOAT_EQ(orvix::Vector2Ext::SqrDistance({1, 2}, {4, 6}), 25);
}

TEST(RectExtTest, ScalingKeepsTheFixedPointInPlace) {
  const engine::CanvasRect rect{{10, 10}, {20, 20}};
  // Without a fixed point the centre (20, 20) stays put: a doubled size of 40 reaches 20 to each
  // side, so the corner moves to (0, 0).
  EXPECT_EQ(orvix::RectExt::ScaleSizeBy(rect, 2.f), (engine::CanvasRect{{0, 0}, {40, 40}}));
  // The fixed point is given in the same space as the rectangle, not relative to its corner. Here
  // it is the corner itself, which therefore does not move.
  EXPECT_EQ(orvix::RectExt::ScaleSizeBy(rect, 2.f, glm::vec2(10, 10)), (engine::CanvasRect{{10, 10}, {40, 40}}));
  // Each axis scales by itself: the height halves to 10 around y = 20, so the lower edge rises to
  // 15.
  EXPECT_EQ(orvix::RectExt::ScaleSizeBy(rect, glm::vec2(2, 0.5f)), (engine::CanvasRect{{0, 15}, {40, 10}}));
  EXPECT_EQ(orvix::RectExt::Center(rect), glm::vec2(20, 20));
}

class UiLayoutTest : public testing_support::FrameworkTest {
 protected:
  SceneObject& MakeCanvas() {
    engine::CanvasSystem::Get().SetScreen({750, 1334});
    SceneObject& root = engine::World::Get().CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<engine::Canvas>();
    return root;
  }
  // Sets all the layout values in one call. Anchors are fractions of the parent, while position
  // and size are in canvas units.
  static RectTransform& AddRect(SceneObject& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
    rect.Set(anchorMin, anchorMax, pivot, position, size);
    return rect;
  }
};

TEST_F(UiLayoutTest, StretchPresetsSpanTheirEdgeAndResetTheScale) {
  SceneObject& root = MakeCanvas();
  RectTransform& parent = AddRect(root, "Parent", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 300});
  RectTransform& bar = AddRect(parent.Owner(), "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  // A scale other than 1 is needed here, or the reset by the stretch call would not show.
  bar.Owner().SetLocalScale({2, 2, 2});

  // The parent spans x from 100 to 500. An offset of -10 puts the bar's right edge at 490, and a
  // width of 50 puts its left edge at 440; the height is the parent's 300.
  orvix::RectTransormExt::RightStretch(bar, 50, -10);
  EXPECT_EQ(bar.WorldRect(), (engine::CanvasRect{{100 + 400 - 10 - 50, 100}, {50, 300}}));
  EXPECT_EQ(bar.Owner().LocalScale(), glm::vec3(1));

  // The parent's top is at y = 400, so a bar 40 high starts at 360 and takes the full width of
  // 400.
  orvix::RectTransormExt::TopStretch(bar, 40, 0);
  EXPECT_EQ(bar.WorldRect(), (engine::CanvasRect{{100, 100 + 300 - 40}, {400, 40}}));

  // The tiny width offset has to come out as exactly 0, since the size is compared without a
  // tolerance.
  orvix::RectTransormExt::FitParent(bar, {1e-6f, 0}, {0, 0});
  EXPECT_EQ(bar.SizeDelta(), glm::vec2(0));
  EXPECT_EQ(bar.WorldRect(), (engine::CanvasRect{{100, 100}, {400, 300}}));

  // The right edge lands at 500 - 5 = 495 and the left one at 465; the bottom edge is lifted by 5
  // to 105.
  orvix::RectTransormExt::BottomRight(bar, {30, 20}, {-5, 5});
  EXPECT_EQ(bar.WorldRect(), (engine::CanvasRect{{100 + 400 - 5 - 30, 105}, {30, 20}}));
}

TEST_F(UiLayoutTest, PositionsConvertIntoAnotherElementsSpace) {
  SceneObject& root = MakeCanvas();
  RectTransform& marker = AddRect(root, "Marker", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 200}, {10, 10});
  RectTransform& target = AddRect(root, "Target", {0, 0}, {0, 0}, {0, 0}, {50, 50}, {300, 300});
  // Both elements lie on the canvas, so no camera is passed. The marker's pivot is at (100, 200)
  // and the target's origin at (50, 50), leaving (50, 150).
  glm::vec2 local = orvix::RectTransormExt::ConvertToPositionOfTarget(marker, nullptr, target, nullptr);
  EXPECT_NEAR(local.x, 50, 1e-3);
  EXPECT_NEAR(local.y, 150, 1e-3);

  // A world object straight ahead of the camera is seen in the middle of the screen.
  auto& camera = engine::World::Get().CreateObject("Camera").AddComponent<engine::SceneCamera>();
  camera.Owner().SetPosition({0, 0, -10});
  RectTransform& ahead = engine::World::Get().CreateObject("Ahead").AddComponent<RectTransform>();
  ahead.Owner().SetPosition({0, 0, 0});
  // The world object needs its camera to find its place on the screen. The middle of 750 x 1334 is
  // (375, 667), from which the target's origin at (50, 50) is taken off.
  local = orvix::RectTransormExt::ConvertToPositionOfTarget(ahead, &camera, target, nullptr);
  EXPECT_NEAR(local.x, 375 - 50, 1e-2);
  EXPECT_NEAR(local.y, 667 - 50, 1e-2);
}

class ScrollToTest : public UiLayoutTest {
 protected:
  // A 500 x 400 viewport, its origin at its top centre, over content 1000 high pivoted at its top centre, holding
  // ten rows of 100.
  void SetUp() override {
    UiLayoutTest::SetUp();
    SceneObject& root = MakeCanvas();
    // With the pivot at (0.5, 1), the position (375, 1000) is the viewport's top centre and also
    // the zero point of its local space.
    viewport = &AddRect(root, "Viewport", {0, 0}, {0, 0}, {0.5f, 1}, {375, 1000}, {500, 400});
    content = &AddRect(viewport->Owner(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    // Row i has its top centre 100 * i below the top of the content, so bringing it to the
    // viewport's origin takes a content height of 100 * i.
    for (int i = 0; i < 10; ++i) {
      rows.push_back(&AddRect(content->Owner(), "Row" + std::to_string(i), {0.5f, 1}, {0.5f, 1}, {0.5f, 1},
                              {0, -100.f * static_cast<float>(i)}, {500, 100}));
    }
    scroll = &viewport->Owner().AddComponent<engine::ScrollView>([this](engine::ScrollView& view) {
      view.content = content;
      // With free movement and no inertia the view neither springs back nor drifts, so the
      // positions read later come from the scroll call alone.
      view.movementType = engine::MovementType::Unrestricted;
      view.inertia = false;
    });
  }
  // Where a row's reference point is, seen from the viewport.
  glm::vec2 InViewport(const RectTransform& row) const {
    return viewport->CanvasToLocal(glm::vec2(row.Owner().Position()));
  }

  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  std::vector<RectTransform*> rows;
  engine::ScrollView* scroll = nullptr;
};

TEST_F(ScrollToTest, ATargetComesToTheOriginUnlessTheContentWouldPassItsEnd) {
  orvix::ScrollViewExtensions::SmoothScrollTo(*scroll, *rows[3], 0);
  EXPECT_FLOAT_EQ(content->Owner().LocalPosition().y, 300);
  EXPECT_NEAR(glm::length(InViewport(*rows[3])), 0, 1e-3);

  // Row 9 would need 900, but content of 1000 in a viewport of 400 can move by no more than 600
  // before its end passes the viewport's lower edge.
  orvix::ScrollViewExtensions::SmoothScrollTo(*scroll, *rows[9], 0);
  EXPECT_FLOAT_EQ(content->Owner().LocalPosition().y, 600);
  orvix::ScrollViewExtensions::SmoothScrollTo(*scroll, "Row0", 0);
  EXPECT_FLOAT_EQ(content->Owner().LocalPosition().y, 0);
  // A name that matches no row leaves the content where it is, and the two frames that follow show
  // that no delayed movement was started either.
  orvix::ScrollViewExtensions::SmoothScrollTo(*scroll, "NoSuchRow", 0);
  EXPECT_FLOAT_EQ(content->Owner().LocalPosition().y, 0);
  Frame(2);
  EXPECT_FLOAT_EQ(content->Owner().LocalPosition().y, 0);
}

TEST_F(ScrollToTest, ATopPaddingLeavesTheTargetThatFarBelowTheOrigin) {
  auto& column = content->Owner().AddComponent<engine::VerticalLayoutGroup>();
  column.padding.top = 20;
  // The padding is written straight into a field, so the group has to be told that its layout is
  // out of date.
  column.SetDirty();
  orvix::ScrollViewExtensions::SmoothScrollTo(*scroll, *rows[3], 0);
  // The 20 units of padding stay visible above the row, which therefore stops at y = -20 instead
  // of 0.
  EXPECT_NEAR(InViewport(*rows[3]).y, -20, 1e-3);
}

TEST_F(ScrollToTest, AScrollWithADurationMovesOverTimeInWholeUnits) {
  orvix::ScrollViewExtensions::SmoothScrollTo(*scroll, *rows[2], 0.5f);
  // With a duration, the call itself moves nothing; the content starts to move in the frames that
  // follow.
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
  std::vector<float> seen;
  // Half a second is 30 frames, so 40 frames leave room for the scroll to finish. Index 5 is the
  // sixth frame, well inside the movement, where the value must lie strictly between 0 and 200.
  for (int frame = 0; frame < 40; ++frame) {
    Frame();
    seen.push_back(content->AnchoredPosition().y);
  }
  EXPECT_GT(seen[5], 0);
  EXPECT_LT(seen[5], 200);
  for (float y : seen) EXPECT_EQ(y, std::round(y));
  EXPECT_FLOAT_EQ(seen.back(), 200);
}

class JumpTest : public testing_support::FrameworkTest {};

TEST_F(JumpTest, JumpsPassThroughTheirInnerPointsFromAnyStart) {
  struct Case {
    std::string form;
    std::vector<glm::vec3> through;
  };
  // The start is away from the origin on purpose: half of the target alone would be x = 30, while
  // the true middle of the jump is x = 45.
  const glm::vec3 start{30, 0, 0};
  const glm::vec3 target{60, 0, 0};
  // A power of 8 or a single offset shapes the middle of the straight line. Two offsets apply at
  // one third and two thirds of it, at x = 40 and x = 50.
  const Case cases[] = {
      {"power", {{45, 8, 0}}},
      {"offset", {{45, 0, 6}}},
      {"two offsets", {{40, 6, 0}, {50, -6, 0}}},
  };
  for (const Case& c : cases) {
    SceneObject& hopper = engine::World::Get().CreateObject("Hopper");
    hopper.SetPosition(start);
    if (c.form == "power") orvix::TweenExt::Jump3D(hopper, target, 8.f, 1.f);
    if (c.form == "offset") orvix::TweenExt::Jump3D(hopper, target, 1.f, glm::vec3(0, 0, 6));
    if (c.form == "two offsets") orvix::TweenExt::Jump3D(hopper, target, 1.f, glm::vec3(0, 6, 0), glm::vec3(0, -6, 0));
    // Starts at the largest float so that the first frame's distance replaces it; after that the
    // smallest distance seen for each point is kept.
    std::vector<float> nearest(c.through.size(), std::numeric_limits<float>::max());
    for (int frame = 0; frame < 70; ++frame) {
      Frame();
      for (std::size_t i = 0; i < c.through.size(); ++i) {
        nearest[i] = std::min(nearest[i], glm::distance(hopper.Position(), c.through[i]));
      }
    }
    // The path is sampled once a frame, and 30 units in 60 frames is about half a unit a frame, so
    // a sample can fall slightly beside the point. The end position has no such slack.
    for (float distance : nearest) EXPECT_LT(distance, 0.6f) << c.form;
    EXPECT_NEAR(glm::distance(hopper.Position(), target), 0, 1e-4) << c.form;
    hopper.Destroy();
  }
}

}  // namespace

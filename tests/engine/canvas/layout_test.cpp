/*
 * Checks where layout groups put their children and how large they make them, by comparing world
 * rectangles after a frame has run. Rectangles are given by their lower left corner with y going
 * up, while lists and grids fill from the top, so most expected heights are counted down from an
 * upper edge. The tests change text, active children or whole grids and run another frame, because
 * the layout has to follow such changes without being asked.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/content_size_fitter.h"
#include "engine/canvas/grid_layout_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/linear_layout_group.h"
#include "engine/canvas/text.h"

namespace {

using engine::CanvasRect;
using engine::LayoutElement;
using engine::SceneObject;

void ExpectRect(const CanvasRect& actual, glm::vec2 min, glm::vec2 size, const std::string& what) {
  EXPECT_NEAR(actual.min.x, min.x, 1e-3f) << what;
  EXPECT_NEAR(actual.min.y, min.y, 1e-3f) << what;
  EXPECT_NEAR(actual.size.x, size.x, 1e-3f) << what;
  EXPECT_NEAR(actual.size.y, size.y, 1e-3f) << what;
}

class LayoutTest : public canvas_testing::CanvasTest {
 protected:
  // The 10 x 10 box is only a starting size; a group that controls its children replaces it, here
  // with the preferred height.
  static SceneObject& AddSized(SceneObject& parent, std::string name, float preferredHeight) {
    SceneObject& child = AddBox(parent, std::move(name), {0, 0}, {10, 10});
    child.AddComponent<LayoutElement>([preferredHeight](LayoutElement& e) { e.preferredHeight = preferredHeight; });
    return child;
  }
};

TEST_F(LayoutTest, VerticalGroupWithFitterFollowsTextAndChildrenComingAndGoing) {
  SceneObject& root = MakeCanvas();
  float h = 1334;
  // Anchor and pivot are both at the top left, so the upper edge stays at h - 50 and the list
  // grows downwards from its height of 0.
  SceneObject& list = AddRect(root, "List", {0, 1}, {0, 1}, {0, 1}, {50, -50}, {300, 0});
  list.AddComponent<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& group) {
    group.padding = {10, 10, 20, 30};
    group.spacing = 5;
    group.childForceExpandWidth = true;
  });
  list.AddComponent<engine::ContentSizeFitter>(
      [](engine::ContentSizeFitter& fitter) { fitter.verticalFit = engine::FitMode::PreferredSize; });
  SceneObject& a = AddSized(list, "A", 40);
  SceneObject& b = AddBox(list, "B", {0, 0}, {10, 10});
  auto& label = b.AddComponent<engine::Text>([](engine::Text& text) {
    text.SetText("Hello world");
    text.SetFontSize(20);
  });
  SceneObject& c = AddSized(list, "C", 60);
  UiFrame();
  // The height is 20 above, 40 + 5 + 20 + 5 + 60 for the children and their gaps, and 30 below:
  // 180. The lower edge is then h - 50 - 180. The width of 300 less 10 on each side leaves 280 for
  // each child.
  ExpectRect(WorldRect(list), {50, h - 230}, {300, 180}, "list");
  ExpectRect(WorldRect(a), {60, h - 110}, {280, 40}, "a");
  ExpectRect(WorldRect(b), {60, h - 135}, {280, 20}, "b");
  ExpectRect(WorldRect(c), {60, h - 200}, {280, 60}, "c");

  // Forty code points do not fit 280 units at 10 each: two lines, sized after the width was given.
  label.SetText(std::string(40, 'x'));
  UiFrame();
  ExpectRect(WorldRect(b), {60, h - 155}, {280, 40}, "wrapped b");
  ExpectRect(WorldRect(list), {50, h - 250}, {300, 200}, "list with wrapped b");

  // An inactive child gives up its gap along with its height, so the list loses 40 + 5 and goes
  // from 200 to 155.
  a.SetActive(false);
  UiFrame();
  ExpectRect(WorldRect(b), {60, h - 110}, {280, 40}, "b without a");
  ExpectRect(WorldRect(list), {50, h - 205}, {300, 155}, "list without a");
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoomByFlexibleSizeAndAlignsWhatItDoesNotSize) {
  SceneObject& root = MakeCanvas();
  SceneObject& row = AddBox(root, "Row", {0, 0}, {400, 100});
  row.AddComponent<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& group) {
    group.spacing = 10;
    // Heights stay as the boxes have them, so the group only centres them: P, 40 high in a row of
    // 100, starts at 30.
    group.controlChildHeight = false;
    group.childAlignment = engine::Alignment::MiddleCenter;
  });
  auto flexible = [&row](std::string name, float flex, glm::vec2 size) -> SceneObject& {
    SceneObject& child = AddBox(row, std::move(name), {0, 0}, size);
    child.AddComponent<LayoutElement>([flex](LayoutElement& e) {
      e.preferredWidth = 50;
      e.flexibleWidth = flex;
    });
    return child;
  };
  SceneObject& p = flexible("P", 1, {80, 40});
  SceneObject& q = flexible("Q", 2, {80, 60});
  // It has no LayoutElement: its preferred width of 64 comes from the sprite, not from the 10 of
  // its box, and it takes no share of the spare room.
  SceneObject& icon = AddBox(row, "Icon", {0, 0}, {10, 32});
  icon.AddComponent<engine::Image>([](engine::Image& image) { image.SetSprite("ui/icon"); });
  UiFrame();
  // Preferred 50 + 50 + 64 and two spacings leave 216 to share as 1 : 2.
  ExpectRect(WorldRect(p), {0, 30}, {122, 40}, "p");
  // P gets 50 + 72 = 122 and Q 50 + 144 = 194. Q starts after P and one gap, at 132, and the icon
  // at 132 + 194 + 10 = 336, which ends exactly at 400.
  ExpectRect(WorldRect(q), {132, 20}, {194, 60}, "q");
  ExpectRect(WorldRect(icon), {336, 34}, {64, 32}, "icon");
}

TEST_F(LayoutTest, GridPlacesCellsFromItsStartCornerAndAlignsTheBlock) {
  // Two cells are enough to tell the layout: the first shows the start corner and the alignment,
  // the seventh the direction of filling and where a line wraps.
  struct Case {
    const char* name;
    engine::GridConstraint constraint;
    engine::GridCorner corner;
    engine::GridAxis axis;
    engine::Alignment alignment;
    glm::vec2 first;
    glm::vec2 seventh;
  };
  using engine::Alignment;
  using engine::GridAxis;
  using engine::GridConstraint;
  using engine::GridCorner;
  // A 400 x 300 grid of 100 x 50 cells, 10 apart; positions are bottom-left corners of the cells.
  const Case cases[] = {
      {"three columns",
       GridConstraint::FixedColumnCount,
       GridCorner::UpperLeft,
       GridAxis::Horizontal,
       Alignment::UpperLeft,
       {0, 250},
       {0, 130}},
      {"centred block",
       GridConstraint::FixedColumnCount,
       GridCorner::UpperLeft,
       GridAxis::Horizontal,
       Alignment::UpperCenter,
       {40, 250},
       {40, 130}},
      {"from the lower right",
       GridConstraint::FixedColumnCount,
       GridCorner::LowerRight,
       GridAxis::Horizontal,
       Alignment::UpperLeft,
       {220, 130},
       {220, 250}},
      {"columns first, as many rows as fit",
       GridConstraint::Flexible,
       GridCorner::UpperLeft,
       GridAxis::Vertical,
       Alignment::UpperLeft,
       {0, 250},
       {110, 190}},
  };
  SceneObject& root = MakeCanvas();
  for (const Case& c : cases) {
    SceneObject& grid = AddBox(root, c.name, {0, 0}, {400, 300});
    grid.AddComponent<engine::GridLayoutGroup>([&c](engine::GridLayoutGroup& g) {
      g.cellSize = {100, 50};
      g.spacing = {10, 10};
      g.constraint = c.constraint;
      // Set in all cases, but the flexible one does not use it: five rows of 50 with gaps of 10
      // take 290 of the 300 units, so the seventh cell is the second in the second column, at
      // (110, 190).
      g.constraintCount = 3;
      g.startCorner = c.corner;
      g.startAxis = c.axis;
      g.childAlignment = c.alignment;
    });
    for (int i = 0; i < 7; ++i) AddBox(grid, "Cell" + std::to_string(i), {0, 0}, {1, 1});
    UiFrame();
    ExpectRect(WorldRect(grid.Child(0)), c.first, {100, 50}, std::string(c.name) + " first");
    // With three columns the block is 320 x 170 and the seventh cell opens the third row. Centring
    // moves the block by (400 - 320) / 2 = 40. Starting from the lower right turns the order round
    // inside the block, which itself stays at the upper left, so the first cell is at (220, 130)
    // and the seventh two rows higher.
    ExpectRect(WorldRect(grid.Child(6)), c.seventh, {100, 50}, std::string(c.name) + " seventh");
    // The grid is taken away and a frame run, so the next case starts on an empty canvas.
    grid.Destroy();
    UiFrame();
  }
}

}  // namespace

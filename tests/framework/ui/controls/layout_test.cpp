/*
 * Exercises layout helpers on a real canvas: a fitter that puts off requests made during a layout
 * pass, a scroll view that leaves crosswise drags to the one around it, and a grid that aligns
 * each line separately. Frame runs a whole frame with its layout, while RebuildMarked handles what
 * is marked at that moment, and the difference tells a postponed request from an immediate one.
 * Tests that loop over cases destroy their objects and run a frame after each, so the next case
 * starts without them.
 */
#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "engine/canvas/grid_layout_group.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/layout_rebuilder.h"
#include "engine/canvas/scroll_view.h"
#include "framework/ui/controls/layout/deferred_size_fitter.h"
#include "framework/ui/controls/layout/line_aligned_grid.h"
#include "framework/ui/controls/layout/nested_scroll_view.h"

namespace {

using engine::SceneObject;
using orvix::DeferredSizeFitter;

// Asks the fitter beside it for a new size from inside the layout pass, once armed.
class MidPassRequest : public engine::Component, public engine::LayoutDriver {
 public:
  // Runs within the layout pass. Disarming first limits each arming to one request, though later
  // passes come through here again. The width is set before the request, so the next rebuild finds
  // 300.
  void SetLayoutHorizontal() override {
    if (!armed) return;
    armed = false;
    GetComponent<engine::LayoutElement>()->preferredWidth = 300;
    GetComponent<DeferredSizeFitter>()->SetDirty();
  }
  void SetLayoutVertical() override {}
  bool armed = false;
};

class LayoutHelpersTest : public controls_test::ControlsTest {};

TEST_F(LayoutHelpersTest, AFitterAsksDuringAPassOnlyInTheNextFrameAndOutsideOneAtOnce) {
  SceneObject& fitted = Box(*canvas, "Fitted", {0, 0}, {100, 100}, false);
  // The preferred width equals the box's own 100, so the first layout changes nothing and any
  // later change comes from a request.
  auto& element = fitted.AddComponent<engine::LayoutElement>([](engine::LayoutElement& e) { e.preferredWidth = 100; });
  auto& fitter = fitted.AddComponent<DeferredSizeFitter>(
      [](DeferredSizeFitter& f) { f.SetHorizontalFit(DeferredSizeFitter::FitMode::PreferredSize); });
  auto& request = fitted.AddComponent<MidPassRequest>();
  Frame();
  request.armed = true;
  // Forces a layout pass in the next frame; without one, the armed component would not be called.
  Rect(fitted).MarkLayoutDirty();
  Frame();
  EXPECT_FALSE(request.armed);
  EXPECT_EQ(Rect(fitted).Size().x, 100) << "the pass that asked is not rerun";
  // A mark left behind by the pass would be rebuilt here and give 300. Staying at 100 shows that
  // the request waits for the next frame.
  engine::layout::RebuildMarked();
  EXPECT_EQ(Rect(fitted).Size().x, 100) << "nothing was marked inside the pass";
  Frame();
  EXPECT_EQ(Rect(fitted).Size().x, 300);

  element.preferredWidth = 500;
  fitter.SetDirty();
  engine::layout::RebuildMarked();
  EXPECT_EQ(Rect(fitted).Size().x, 500) << "outside a pass the rebuild is asked for at once";
  // Just the horizontal fit is set, so the fitter claims the width and leaves the height to
  // others.
  EXPECT_TRUE(fitter.Tracker().Drives(orvix::DrivenRectProperty::SizeDeltaX));
  EXPECT_FALSE(fitter.Tracker().Drives(orvix::DrivenRectProperty::SizeDeltaY));

  // Writing these fields marks nothing by itself, so the width stays 500 until the mode really
  // changes. MinSize then takes 80, not the preferred 50.
  element.preferredWidth = 50;
  element.minWidth = 80;
  fitter.SetHorizontalFit(DeferredSizeFitter::FitMode::PreferredSize);
  engine::layout::RebuildMarked();
  EXPECT_EQ(Rect(fitted).Size().x, 500) << "writing the same fit marks nothing";
  fitter.SetHorizontalFit(DeferredSizeFitter::FitMode::MinSize);
  engine::layout::RebuildMarked();
  EXPECT_EQ(Rect(fitted).Size().x, 80);
  fitter.SetEnabled(false);
  EXPECT_TRUE(fitter.Tracker().Empty());
}

TEST_F(LayoutHelpersTest, ChangeDetectingSettersReportOnlyRealChanges) {
  engine::Color color{1, 0, 0, 1};
  EXPECT_FALSE(DeferredSizeFitter::SetColor(color, {1, 0, 0, 1}));
  // The colours differ in alpha alone, and that counts as a change.
  EXPECT_TRUE(DeferredSizeFitter::SetColor(color, {1, 0, 0, 0.5f}));
  EXPECT_EQ(color.a, 0.5f);
  int number = 3;
  EXPECT_FALSE(DeferredSizeFitter::SetStruct(number, 3));
  EXPECT_TRUE(DeferredSizeFitter::SetStruct(number, 4));
  std::shared_ptr<int> none;
  EXPECT_FALSE(DeferredSizeFitter::SetClass(none, std::shared_ptr<int>()));
  EXPECT_TRUE(DeferredSizeFitter::SetClass(none, std::make_shared<int>(1)));
  // Despite its name, the variable now holds the pointer from the line above. A copy of it points
  // to the same object, so nothing changes.
  EXPECT_FALSE(DeferredSizeFitter::SetClass(none, std::shared_ptr<int>(none)));
}

TEST_F(LayoutHelpersTest, AHorizontalListInAVerticalOneKeepsOnlyTheDragsAlongItsAxis) {
  // The move is the first part of the gesture. The flags tell whether a scroll view surrounds the
  // list and which of the two contents must have moved at the end.
  struct Case {
    const char* name;
    glm::vec2 move;
    bool enclosed;
    bool outerMoves;
    bool innerMoves;
  };
  const Case cases[] = {
      {"mostly vertical", {5, 100}, true, true, false},
      {"mostly horizontal", {-100, 5}, true, false, true},
      {"exactly diagonal", {-60, 60}, true, false, true},
      {"mostly vertical with nothing around", {5, 100}, false, false, false},
  };
  for (const Case& c : cases) {
    SceneObject& outer = Box(*canvas, "Outer", {0, 0}, {750, 1334});
    // The offset is 1334 - 3000 = -1666, which puts the tops of content and view together. The
    // inner list at 2000 then covers 334 to 634 on the canvas, so the press at y = 480 lands on
    // it.
    SceneObject& outerContent = Box(outer, "OuterContent", {0, -1666}, {750, 3000}, false);
    if (c.enclosed) {
      outer.AddComponent<engine::ScrollView>([&](engine::ScrollView& view) {
        view.content = Rect(outerContent);
        // Without inertia the content moves by the drag alone and stops with the pointer.
        view.inertia = false;
      });
    }
    SceneObject& inner = Box(outerContent, "Inner", {0, 2000}, {750, 300});
    // The content is 2000 wide in a view of 750 and starts at -1000, so it has room to move both
    // ways.
    SceneObject& innerContent = Box(inner, "InnerContent", {-1000, 0}, {2000, 300});
    auto& nested = inner.AddComponent<orvix::NestedScrollView>([&](orvix::NestedScrollView& view) {
      view.content = Rect(innerContent);
      view.horizontal = true;
      view.vertical = false;
      view.inertia = false;
    });
    Frame();
    glm::vec2 outerStart = Rect(outerContent).AnchoredPosition();
    glm::vec2 innerStart = nested.content->AnchoredPosition();
    glm::vec2 from{375, 480};
    Press(from);
    // The move is split into four equal steps, each with the same slope: (5, 100) goes as (1.25,
    // 25) a frame, so the first step already shows the direction.
    MoveTo(from + c.move);
    // The rest of the gesture stays where it went, whichever way it turns.
    MoveTo(from + c.move + glm::vec2(c.move.y, c.move.x));
    Release();
    bool outerMoved = Rect(outerContent).AnchoredPosition() != outerStart;
    bool innerMoved = nested.content->AnchoredPosition() != innerStart;
    EXPECT_EQ(outerMoved, c.outerMoves) << c.name;
    EXPECT_EQ(innerMoved, c.innerMoves) << c.name;
    outer.Destroy();
    Frame();
  }
}

TEST_F(LayoutHelpersTest, EachLineOfTheGridFollowsTheChildAlignmentByItself) {
  struct Case {
    engine::Alignment alignment;
    float lastX;
  };
  const Case cases[] = {{engine::Alignment::UpperCenter, 200}, {engine::Alignment::UpperLeft, 0}};
  for (const Case& c : cases) {
    SceneObject& grid = Box(*canvas, "Grid", {0, 0}, {500, 400}, false);
    std::vector<SceneObject*> cells;
    // The size given here does not last, as the grid sets its own cellSize of 100 by 100.
    for (int i = 0; i < 7; ++i) cells.push_back(&Box(grid, "Cell" + std::to_string(i), {0, 0}, {10, 10}, false));
    grid.AddComponent<orvix::LineAlignedGrid>([&c](orvix::LineAlignedGrid& layout) {
      layout.cellSize = {100, 100};
      layout.constraint = engine::GridConstraint::FixedColumnCount;
      layout.constraintCount = 3;
      layout.childAlignment = c.alignment;
    });
    Frame();
    std::vector<float> xs;
    std::vector<float> tops;
    for (SceneObject* cell : cells) {
      xs.push_back(Rect(*cell).WorldRect().min.x);
      tops.push_back(Rect(*cell).WorldRect().Max().y);
    }
    // Three columns take 300 of 500 units, so a centred full line starts at (500 - 300) / 2 = 100.
    // The seventh cell is alone on its line and starts at (500 - 100) / 2 = 200.
    float first = c.alignment == engine::Alignment::UpperCenter ? 100 : 0;
    EXPECT_EQ(xs, (std::vector<float>{first, first + 100, first + 200, first, first + 100, first + 200, c.lastX}));
    // Lines run down from the top edge at 400, each 100 lower than the one before, with either
    // alignment.
    EXPECT_EQ(tops, (std::vector<float>{400, 400, 400, 300, 300, 300, 200}));
    EXPECT_EQ(Rect(*cells[6]).Size(), glm::vec2(100, 100));
    grid.Destroy();
    Frame();
  }
}

}  // namespace

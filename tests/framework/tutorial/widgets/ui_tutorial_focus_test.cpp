/*
 * Tests the focus widget by itself: the hole it opens over a target or a point, the zoom that
 * leads there, and the mask around it. A step is handed over with SetStepConfig before the focus
 * call, because its settings decide on zoom, mask, margin and offsets. Results are read from the
 * hole's rectangle, the overlay's alpha and the taps that get through to the button.
 */
#include "framework/tutorial/widgets/ui_tutorial_focus.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "framework/tutorial/tutorial_fixture.h"

namespace tutorial_test {
namespace {

class UITutorialFocusTest : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    LoadCanvas();
    // No tutorial runs here to show the layer, so it is switched on by hand. The focus is then
    // hidden to give each test the same start.
    Find("Layer").SetActive(true);
    Focus().Hide();
  }
  static orvix::UITutorialFocus& Focus() { return *Find("Layer/Focus").GetComponent<orvix::UITutorialFocus>(); }
  static engine::RectTransform& Hole() { return *Find("Layer/Focus").GetComponent<engine::RectTransform>(); }
  static engine::RectTransform& Target() { return *Find("Target").GetComponent<engine::RectTransform>(); }
  // The overlay can be active and still fully transparent, so the tests read its alpha as well as
  // its visibility.
  static float MaskAlpha() { return Find("Layer/Overlay").GetComponent<engine::Graphic>()->color.a; }
  static std::shared_ptr<orvix::TutorialStep> StepWith(bool skipZoomIn) {
    auto step = std::make_shared<orvix::TutorialStep>();
    step->skipZoomIn = skipZoomIn;
    return step;
  }
};

// The hole starts at the full screen size, which already uncovers the target. Touches must be
// caught until the zoom ends, or the tap after 15 frames would click the button. After 35 frames
// the same tap goes through.
TEST_F(UITutorialFocusTest, TheHoleZoomsInFromTheWholeScreenCatchingTouchesOnTheWay) {
  int clicks = 0;
  ButtonOf("Target").onClick.Add([&] { ++clicks; });
  Focus().SetStepConfig(StepWith(false));
  Focus().FocusToTarget(Target());
  EXPECT_TRUE(Focus().Zooming());
  ExpectNear(Hole().Size(), {750, 1334});
  Frame(15);
  TapTarget();
  EXPECT_TRUE(Focus().Zooming());
  EXPECT_EQ(clicks, 0);
  Frame(20);
  EXPECT_FALSE(Focus().Zooming());
  TapTarget();
  EXPECT_EQ(clicks, 1);
  ExpectNear(Hole().Size(), {220, 120});
  ExpectNear(Hole().WorldRect().Center(), {200, 300});
  EXPECT_TRUE(Visible("Layer/Focus"));
  EXPECT_TRUE(Visible("Layer/Overlay"));
  EXPECT_EQ(MaskAlpha(), 1.f);
}

TEST_F(UITutorialFocusTest, SkippingTheZoomTakesTheFinalSizeAtOnceAndNeverCatchesTouches) {
  Focus().SetStepConfig(StepWith(true));
  Focus().FocusToTarget(Target());
  EXPECT_FALSE(Focus().Zooming());
  ExpectNear(Hole().Size(), {220, 120});
  // Starts a zoom and replaces it with a step that skips zooming. The state that catches touches
  // has to be cleared too, not just the size set.
  Focus().SetStepConfig(StepWith(false));
  Focus().FocusToPosition({10, 20}, {50, 60});
  Focus().SetStepConfig(StepWith(true));
  Focus().FocusToPosition({10, 20}, {50, 60});
  EXPECT_FALSE(Focus().Zooming()) << "a zoom cut short lets go of the touches";
  ExpectNear(Hole().Size(), {50, 60});
}

// A target in this mode gets neither hole nor overlay, while a point gets both objects but with
// the mask at alpha 0.
TEST_F(UITutorialFocusTest, InNonForceModeATargetGetsNoHoleAPointDoesAndNeitherAMask) {
  Focus().SetNonForce(true);
  Focus().SetStepConfig(StepWith(true));
  EXPECT_FALSE(Focus().ShowMaskedFocus());
  Focus().FocusToTarget(Target());
  EXPECT_FALSE(Visible("Layer/Focus"));
  EXPECT_FALSE(Visible("Layer/Overlay"));
  EXPECT_EQ(MaskAlpha(), 0.f);
  Focus().FocusToPosition({10, 20}, {50, 60});
  EXPECT_TRUE(Visible("Layer/Focus"));
  EXPECT_TRUE(Visible("Layer/Overlay"));
  EXPECT_EQ(MaskAlpha(), 0.f);
  Focus().Hide();
  EXPECT_FALSE(Visible("Layer/Focus"));
  EXPECT_FALSE(Visible("Layer/Overlay"));
}

TEST_F(UITutorialFocusTest, TheMaskShowsWhenTheStepAsksOrHidesTheHand) {
  struct Case {
    bool showHandFocus;
    bool showMaskedFocus;
    bool shown;
  };
  // The mask is left out only when the hand is shown and no mask is asked for. A step without a
  // hand gets the mask even if it does not ask for it.
  for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, false, true}}) {
    auto step = StepWith(true);
    step->showHandFocus = c.showHandFocus;
    step->showMaskedFocus = c.showMaskedFocus;
    Focus().SetStepConfig(step);
    Focus().FocusToTarget(Target());
    EXPECT_EQ(MaskAlpha(), c.shown ? 1.f : 0.f) << c.showHandFocus << c.showMaskedFocus;
  }
}

// The target is 200 by 100 around (200, 300). The margin (0, 40) makes the hole 200 by 140, and
// the offset (15, -5) moves its centre to (215, 295). For a point the anchor offset counts
// instead, so (10, 20) plus (3, 4) gives (13, 24).
TEST_F(UITutorialFocusTest, AStepsMarginAndOffsetsReplaceTheWidgetsOwn) {
  auto step = StepWith(true);
  step->overridePadding = true;
  step->zoomPadding = {0, 40};
  step->overridePosOffset = true;
  step->zoomPosOffset = {15, -5};
  step->overrideAnchorPosOffset = true;
  step->zoomAnchorPosOffset = {3, 4};
  Focus().SetStepConfig(step);
  Focus().FocusToTarget(Target());
  ExpectNear(Hole().Size(), {200, 140});
  ExpectNear(Hole().WorldRect().Center(), {215, 295});
  Focus().FocusToPosition({10, 20}, {50, 60});
  ExpectNear(Hole().AnchoredPosition(), {13, 24});
  ExpectNear(Hole().Size(), {50, 60});  // a point takes no margin
  Focus().SetStepConfig(nullptr);
  EXPECT_TRUE(Focus().UseOverridedPadding()) << "a null step changes nothing";
}

}  // namespace
}  // namespace tutorial_test

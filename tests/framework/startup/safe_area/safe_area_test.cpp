/*
 * Tests set a safe area in screen pixels and check how a panel's anchors and a backdrop's
 * rectangle follow it. SafeArea turns the pixel rectangle into anchor fractions of the screen,
 * while InvertSafeArea stretches its element back over the insets of the panel above it. A change
 * is picked up as frames pass, so Frame() stands between setting an area and checking the result.
 * The screen area is static state shared by the panels, and a test sets it before making its panel
 * because the first fit happens on creation.
 */
#include "framework/startup/safe_area/safe_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_loader.h"
#include "framework/framework_test.h"
#include "framework/startup/safe_area/invert_safe_area.h"
#include "logged_errors.h"

namespace {

using engine::CanvasRect;
using engine::RectTransform;
using engine::SceneObject;
using orvix::InvertSafeArea;
using orvix::SafeArea;

// Counts the calls a scene wires to it.
class FitCounter : public engine::Component {
 public:
  // Scene files wire listeners by method name, so "Count" has to be registered here for the JSON's
  // onApplied entry to reach it.
  static void Reflect(engine::TypeInfo<FitCounter>& type) {
    type.Base<engine::Component>().Method("Count", &FitCounter::Count);
  }
  void Count() { ++calls; }
  int calls = 0;
};

// A 1000 x 2000 pixel screen: the canvas is 750 x 1500 units.
class SafeAreaTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // Gives 0.75 canvas units per pixel, the factor behind the expected rectangles further down.
    engine::CanvasSystem::Get().SetScreen({1000, 2000});
    canvas = &engine::World::Get().CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<engine::Canvas>();
  }
  // The flags are set in the callback passed to AddComponent so that the fit on creation already
  // sees them. The listener can only be added afterwards, so applied does not count that first
  // fit.
  SafeArea& MakePanel(bool applyBottom = true, bool conformY = true) {
    SceneObject& object = canvas->AddChild("Panel");
    object.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    SafeArea& panel = object.AddComponent<SafeArea>([&](SafeArea& area) {
      area.applyBottom = applyBottom;
      area.conformY = conformY;
    });
    panel.onApplied.Add([this] { ++applied; });
    return panel;
  }
  // Anchored to its parent's corners with no offsets, so any offset seen later was added by
  // InvertSafeArea.
  static InvertSafeArea& AddBackdrop(SceneObject& parent, bool useNormal) {
    SceneObject& object = parent.AddChild("Backdrop");
    object.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return object.AddComponent<InvertSafeArea>([&](InvertSafeArea& invert) { invert.useNormal = useNormal; });
  }

  SceneObject* canvas = nullptr;
  int applied = 0;
};

TEST_F(SafeAreaTest, APanelFitsItsAnchorsToTheSafeAreaWhenItChanges) {
  SafeArea::SetScreenSafeArea(CanvasRect{{0, 100}, {1000, 1900}});
  SafeArea& panel = MakePanel();
  // The rectangle is a position and a size: the bottom edge is 100 / 2000 = 0.05 and the top is
  // (100 + 1900) / 2000 = 1.
  EXPECT_EQ(panel.Panel()->AnchorMin(), glm::vec2(0, 0.05f));
  EXPECT_EQ(panel.Panel()->AnchorMax(), glm::vec2(1, 1));
  EXPECT_TRUE(panel.ApplyingSafeArea());
  Frame(3);
  EXPECT_EQ(applied, 0);  // the fit on creation came before anyone listened, and nothing changed since

  SafeArea::SetScreenSafeArea(CanvasRect{{0, 0}, {1000, 1900}});
  Frame(2);
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(panel.Panel()->AnchorMax(), glm::vec2(1, 0.95f));

  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The area with a NaN must not reach the anchors. The frame and the forced refresh add one fit
  // between them, and the last good area stays in place.
  SafeArea::SetScreenSafeArea(CanvasRect{{0, nan}, {1000, 1900}});
  Frame();
  panel.ForceRefresh();
  EXPECT_EQ(applied, 2);
  EXPECT_EQ(panel.LastSafeArea(), (CanvasRect{{0, 0}, {1000, 1900}}));

  // With no area set, the whole screen counts as usable and the panel fills it again.
  SafeArea::SetScreenSafeArea(std::nullopt);
  Frame();
  EXPECT_FALSE(panel.ApplyingSafeArea());
  EXPECT_EQ(panel.Panel()->AnchorMax(), glm::vec2(1, 1));
}

TEST_F(SafeAreaTest, ListenersWiredInTheSceneHearEveryFit) {
  engine::types::Register<FitCounter>("FitCounter");
  // Done before the file is written so that the template is read afresh under this name.
  engine::scene::ForgetTemplates();
  WriteContent("templates/SafePanel.json", R"({"name": "SafePanel", "components": [
    {"type": "RectTransform"}, {"type": "FitCounter"},
    {"type": "SafeArea", "onApplied": [{"target": ".", "method": "Count"}]}]})");
  SafeArea::SetScreenSafeArea(CanvasRect{{0, 100}, {1000, 1900}});
  SceneObject& object = engine::scene::Instantiate("SafePanel", canvas);
  FitCounter* counter = object.GetComponent<FitCounter>();
  ASSERT_NE(counter, nullptr);
  // A listener wired in the template is there in time for the fit on creation, unlike the one
  // MakePanel adds, so the count starts at 1.
  EXPECT_EQ(counter->calls, 1);
  SafeArea::SetScreenSafeArea(CanvasRect{{0, 0}, {1000, 1900}});
  Frame(2);
  EXPECT_EQ(counter->calls, 2);
  EXPECT_EQ(object.GetComponent<SafeArea>()->Panel()->AnchorMax(), glm::vec2(1, 0.95f));
}

TEST_F(SafeAreaTest, SwitchedOffEdgesAndAxesStayAtTheScreensEdge) {
  SafeArea::SetScreenSafeArea(CanvasRect{{0, 100}, {1000, 1800}});
  // The 100 pixels at the bottom are ignored, but the top inset still applies: (100 + 1800) / 2000
  // = 0.95.
  SafeArea& keepBottom = MakePanel(false);
  EXPECT_EQ(keepBottom.Panel()->AnchorMin(), glm::vec2(0, 0));
  EXPECT_EQ(keepBottom.Panel()->AnchorMax(), glm::vec2(1, 0.95f));
  // The area is inset only in y. With that axis off nothing is left to fit, so the panel reports
  // that it applies no safe area.
  SafeArea& ignoreY = MakePanel(true, false);
  EXPECT_EQ(ignoreY.Panel()->AnchorMin(), glm::vec2(0, 0));
  EXPECT_FALSE(ignoreY.ApplyingSafeArea());
}

TEST_F(SafeAreaTest, ABackdropReachesOverThePanelsInsetsToTheScreensEdges) {
  SafeArea::SetScreenSafeArea(CanvasRect{{0, 100}, {1000, 1800}});
  SafeArea& panel = MakePanel();
  InvertSafeArea& backdrop = AddBackdrop(panel.Owner(), true);
  // Off the normal stretch, the element also widens by its own height once the insets are covered.
  InvertSafeArea& widened = AddBackdrop(panel.Owner(), false);
  Frame();
  // In canvas units the panel starts at 100 * 0.75 = 75 and is 1800 * 0.75 = 1350 high. The
  // backdrop has to add 75 at both ends to reach 1500.
  EXPECT_EQ(panel.Owner().GetComponent<RectTransform>()->WorldRect(), (CanvasRect{{0, 75}, {750, 1350}}));
  EXPECT_EQ(backdrop.GetRectTransform()->WorldRect(), (CanvasRect{{0, 0}, {750, 1500}}));
  // The width becomes 750 + 1500 = 2250, centred on the screen, so it starts at (750 - 2250) / 2 =
  // -750.
  EXPECT_EQ(widened.GetRectTransform()->WorldRect(), (CanvasRect{{-750, 0}, {2250, 1500}}));

  // It follows the panel's next fit.
  SafeArea::SetScreenSafeArea(CanvasRect{{0, 0}, {1000, 2000}});
  Frame(2);
  EXPECT_EQ(backdrop.GetRectTransform()->WorldRect(), (CanvasRect{{0, 0}, {750, 1500}}));
  // Without insets the stretch has to go back to zero; offsets left from the earlier fit would
  // push the backdrop past the screen.
  EXPECT_EQ(backdrop.GetRectTransform()->SizeDelta(), glm::vec2(0));
  EXPECT_EQ(backdrop.GetRectTransform()->AnchoredPosition(), glm::vec2(0));
}

TEST_F(SafeAreaTest, WithoutAPanelNothingIsFittedOrStretched) {
  // Placed directly on the canvas, with no SafeArea above it, so there are no insets to cover and
  // its size stays as set.
  InvertSafeArea& loose = AddBackdrop(*canvas, true);
  Frame();
  EXPECT_FALSE(loose.ParentSafeArea);
  EXPECT_EQ(loose.GetRectTransform()->SizeDelta(), glm::vec2(0));

  // Without a RectTransform there is nothing to anchor. The error names the object, and a frame
  // later the object itself is gone, not just the component.
  testing_support::ExpectLoggedError("SafeArea needs a RectTransform on Bare");
  SceneObject& bare = canvas->AddChild("Bare");
  bare.AddComponent<SafeArea>();
  Frame();
  EXPECT_EQ(canvas->Find("Bare"), nullptr);
}

}  // namespace

/*
 * Drives small components through a test world and compares what they leave behind. The render
 * scaler is tested twice, first as a bare calculation and then through a scene read from JSON,
 * where its result lands on the main camera. The frame rate readout is judged by the text items it
 * queues for drawing, which a helper gathers from the immediate draw list. The event trigger is
 * judged by the names that reach a listener. Components do their work inside Frame, so screen
 * size, DPI and expected errors are set before it is called.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "engine/canvas/canvas_draw_list.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/immediate_drawing.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene_render/scene_camera.h"
#include "engine/surfaces/ui_events.h"
#include "framework/foundation/components/fps_display.h"
#include "framework/foundation/components/game_event_trigger.h"
#include "framework/foundation/components/render_scaler.h"
#include "framework/foundation/platform/app_display.h"
#include "framework/framework_test.h"
#include "logged_errors.h"

namespace orvix {
namespace {

class SmallComponents : public testing_support::FrameworkTest {};

TEST_F(SmallComponents, RenderScaleFallsFromOneOnWideScreens) {
  struct Case {
    float designWidth, screenWidth, scale;
  };
  // The expected values follow 0.7 + 225 / screen width, where 225 is 0.3 of the design width 750,
  // held between 0.88 and 1. A width of 1250 gives 0.7 + 0.18 = 0.88 exactly, and 1440 would give
  // about 0.856 and is raised to 0.88. A design width of 0 ends at the same floor.
  for (Case c : {Case{750, 720, 1}, Case{750, 750, 1}, Case{750, 1080, 0.7f + 225.f / 1080}, Case{750, 1440, 0.88f},
                 Case{750, 1250, 0.88f}, Case{1080, 1080, 1}, Case{0, 1080, 0.88f}}) {
    EXPECT_NEAR(RenderScaler::CalculateRenderScale(c.designWidth, c.screenWidth), c.scale, 1e-5f)
        << c.designWidth << " on " << c.screenWidth;
  }
}

TEST_F(SmallComponents, RenderScalerSetsTheCameraOnceFromTheScene) {
  engine::CanvasSystem::Get().SetScreen({1080, 1920});
  WriteContent("scenes/wide.json", R"({"objects": [
    {"name": "Camera", "components": [{"type": "SceneCamera"}]},
    {"name": "Scaler", "components": [{"type": "RenderScaler", "designSize": {"width": 750, "height": 1334}}]}]})");
  ASSERT_TRUE(engine::scene::LoadScene("wide"));
  Frame();
  engine::SceneCamera* camera = engine::SceneCamera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(camera->renderScale, 0.9083f, 1e-4f);
  // A 720-pixel screen would give a scale of 1, so the unchanged 0.9083 shows that the scaler does
  // not follow later screen changes.
  engine::CanvasSystem::Get().SetScreen({720, 1280});
  Frame();
  EXPECT_NEAR(camera->renderScale, 0.9083f, 1e-4f);
}

TEST_F(SmallComponents, RenderScalerWithoutACameraFailsItsStart) {
  engine::World::Get().CreateObject("Scaler").AddComponent<RenderScaler>();
  // The expectation has to stand before the frame that logs the error; the count of zero
  // afterwards proves the message came.
  testing_support::ExpectLoggedError("no scene camera");
  Frame();
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
}

// Collects the text items in drawing order and passes over other kinds, for which get_if gives
// null. The items are copied because the draw list ends with this call.
std::vector<engine::CanvasTextItem> DrawnLabels() {
  engine::CanvasDrawList list;
  engine::immediate::AppendTo(list, engine::CanvasSystem::Get().ScreenSize());
  std::vector<engine::CanvasTextItem> labels;
  for (const auto& item : list.items) {
    if (const auto* text = std::get_if<engine::CanvasTextItem>(&item)) labels.push_back(*text);
  }
  return labels;
}

TEST_F(SmallComponents, FrameRateReadoutSmoothsTowardsTheTrueRate) {
  engine::CanvasSystem::Get().SetScreen({750, 1200});
  app_display::SetScreenDpi(326);
  FPSDisplay& display = engine::World::Get().CreateObject("FPS Display").AddComponent<FPSDisplay>();
  Frame();
  // From 0, the first frame closes a tenth of the gap: ten times the true rate.
  EXPECT_NEAR(1 / display.deltaTime, 600, 1);
  // A tenth of 1/60 s is 1.67 ms, hence the text of 1.7 ms and 600 frames per second.
  std::vector<engine::CanvasTextItem> labels = DrawnLabels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "1.7 ms 600/60 fps");
  EXPECT_EQ(labels[1].text, "(750,1200)|326 DPI");
  // 17-pixel lines for a 1200-pixel-high screen, from the top right, in yellow.
  EXPECT_EQ(labels[0].style.fontSize, 17);
  EXPECT_EQ(labels[0].style.alignment, engine::Alignment::UpperRight);
  EXPECT_EQ(engine::BoundsOf(labels[0].quad).Max().y, 1200);
  EXPECT_EQ(engine::BoundsOf(labels[1].quad).Max().y, 1200 - 17);
  EXPECT_EQ(labels[0].color, (engine::Color{1, 1, 0, 1}));

  // Each frame leaves nine tenths of the gap, so after 121 frames about three millionths of it
  // remain and the text rounds to the true rate.
  Frame(120);
  EXPECT_EQ(display.FrameLine(), "16.7 ms 60/60 fps");
}

TEST_F(SmallComponents, GameEventTriggerSendsNamedEventsOnly) {
  std::vector<std::string> sent;
  engine::UIEvents::ListenAll([&](const std::string& name) { sent.push_back(name); });
  GameEventTrigger& trigger = engine::World::Get().CreateObject("Trigger").AddComponent<GameEventTrigger>();
  // Neither call sends anything: the component has no event name yet, and the second passes an
  // empty one.
  trigger.Trigger();
  trigger.Trigger("");
  trigger.gameEvent = "GoToMain";
  trigger.Trigger();
  trigger.Trigger("BackToMain");
  // Called by name, the method without arguments sends the gameEvent field, while a single string
  // argument is sent in its place.
  engine::InvokeMethod(trigger, "Trigger");
  const std::any named[] = {std::string("Shop")};
  engine::InvokeMethod(trigger, "Trigger", named);
  // gameEvent is set by now, so the missing fifth entry shows that an empty argument does not fall
  // back to the field.
  const std::any empty[] = {std::string()};
  engine::InvokeMethod(trigger, "Trigger", empty);
  EXPECT_EQ(sent, (std::vector<std::string>{"GoToMain", "BackToMain", "GoToMain", "Shop"}));
}

}  // namespace
}  // namespace orvix

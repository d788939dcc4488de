/*
 * Builds one small canvas whose objects show different reasons to be listed, left out, tappable or
 * not, then asks the inspection functions about it once a frame has run. Listing and tapping are
 * checked apart, because an object can show and still be out of a tap's reach. Rectangles come
 * back in canvas units, tap points in window pixels.
 */
#include "engine/canvas/canvas_inspection.h"

#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/text.h"

namespace {

using engine::SceneObject;

class CanvasInspectionTest : public canvas_testing::CanvasTest {};

TEST_F(CanvasInspectionTest, ListsWhatShowsAndTellsWhetherATapWouldReachIt) {
  SceneObject& root = MakeCanvas({540, 960});
  auto button = [](SceneObject& parent, std::string name, glm::vec2 at) -> SceneObject& {
    SceneObject& object = AddBox(parent, std::move(name), at, {200, 100});
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    return object;
  };
  SceneObject& play = button(root, "Play", {100, 100});
  AddBox(play, "Label", {0, 0}, {200, 100}).AddComponent<engine::Text>([](engine::Text& t) { t.SetText("Play"); });
  SceneObject& covered = button(root, "Covered", {400, 100});
  button(root, "Faded", {100, 400}).AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.alpha = 0; });
  SceneObject& window = AddBox(root, "Window", {0, 600}, {300, 300});
  window.AddComponent<engine::RectMask>();
  button(window, "Inside", {0, 0});
  // Starts at 400 in a window 300 wide, so the mask leaves nothing of it to list or tap.
  button(window, "Clipped", {400, 0});
  // Spans (380, 80) to (680, 280) and comes later in the hierarchy, so it lies over all of
  // Covered, (400, 100) to (600, 200). Covered is still listed, but a tap does not reach it.
  AddBox(root, "Cover", {380, 80}, {300, 200}).AddComponent<engine::Image>();
  UiFrame();

  std::vector<std::string> paths;
  for (const engine::CanvasObjectInfo& info : engine::ListVisibleCanvasObjects()) paths.push_back(info.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"Canvas", "Canvas/Play", "Canvas/Play/Label", "Canvas/Covered",
                                             "Canvas/Window", "Canvas/Window/Inside", "Canvas/Cover"}));
  std::vector<engine::CanvasObjectInfo> listed = engine::ListVisibleCanvasObjects();
  EXPECT_EQ(listed[2].text, "Play");
  EXPECT_EQ(listed[2].rect, (engine::CanvasRect{{100, 100}, {200, 100}})) << "in canvas units";
  EXPECT_TRUE(listed[2].tappable) << "the button above the label takes it";
  EXPECT_TRUE(engine::IsTappable(play));
  EXPECT_FALSE(engine::IsTappable(covered));
  EXPECT_FALSE(engine::IsTappable(*window.Find("Clipped")));

  glm::vec2 point;
  ASSERT_TRUE(engine::TapPointOf(play, point));
  // The middle of Play is (100 + 200 / 2, 100 + 100 / 2) = (200, 150) in canvas units; at 0.72
  // pixels a unit that is (144, 108).
  EXPECT_NEAR(point.x, 200 * 0.72f, 1e-3f) << "window pixels";
  EXPECT_NEAR(point.y, 150 * 0.72f, 1e-3f);
}

}  // namespace

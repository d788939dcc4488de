#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/bitmap.h"
#include "engine/canvas/canvas_draw_list.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas_render/canvas_painter.h"
#include "engine/canvas_render/text_layout_cache.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "scene_fixture.h"

namespace canvas_render_testing {

// The lettering's fonts, opened once for all tests.
std::shared_ptr<engine::TextLayoutCache> SharedLayouts();

// A canvas scene drawn for real on an offscreen window of 400 x 400, over a grey clear colour and blue bars.
// The content holds a small atlas "test": "red" (8 x 8), "frame" (24 x 24, a blue ring 8 wide round a green
// middle, sliced by 8), "white" (8 x 8) and "half" (16 x 16, its left half opaque).
class PainterTest : public testing_support::SceneTest {
 protected:
  static constexpr glm::ivec2 kWindow{400, 400};
  static constexpr glm::u8vec4 kClear{128, 128, 128, 255};
  static constexpr glm::u8vec4 kBar{0, 0, 255, 255};

  void SetUp() override;
  void TearDown() override;

  // A root canvas scaling this reference size to the screen's width.
  engine::SceneObject& MakeCanvas(glm::vec2 reference, int sortingOrder = 0, std::string name = "Canvas");
  // A child with its bottom-left corner at position, pivot there too.
  static engine::SceneObject& AddBox(engine::SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size);
  // An image of a sprite, or of plain colour without one.
  static engine::Image& AddImage(engine::SceneObject& parent, std::string name, std::string sprite, glm::vec2 position,
                                 glm::vec2 size, engine::Color color = {});
  // White heavy lettering with a dark outline, centred in its box.
  static engine::Text& AddLabel(engine::SceneObject& parent, std::string name, std::string text, glm::vec2 position,
                                glm::vec2 size, float fontSize);

  // Runs a frame, paints the canvases and draws them.
  engine::Bitmap Draw();
  // Window points count from the bottom left, picture rows from the top.
  static glm::u8vec4 Pixel(const engine::Bitmap& picture, glm::vec2 point);

  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::CanvasPainter> painter_;
  engine::CanvasDrawList list_;
};

}  // namespace canvas_render_testing

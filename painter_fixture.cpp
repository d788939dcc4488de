/*
 * Sets up an offscreen window, a renderer and a painter over a tiny atlas written to disk, so that
 * tests can build a canvas, paint it and check single pixels. SetUp writes the content, loads it
 * and then creates the drawing objects; the Make and Add helpers fill the scene. Draw turns that
 * scene into a bitmap, and Pixel reads the bitmap with y counted upwards. Measuring and painting
 * of text share one layout cache.
 */
#include "painter_fixture.h"

#include <algorithm>

#include "engine/assets/asset_loaders.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas_render/canvas_text_metrics.h"
#include "engine/runtime/shared_content.h"

namespace canvas_render_testing {
namespace {

using engine::SceneObject;

// The rectangle is x, y, width, height with the far edges left out: {10, 0, 24, 24} fills columns
// 10 to 33 and rows 0 to 23.
void FillRect(engine::Bitmap& picture, glm::ivec4 rect, glm::u8vec4 color) {
  for (int y = rect.y; y < rect.y + rect.w; ++y) {
    for (int x = rect.x; x < rect.x + rect.z; ++x) picture.SetPixel(x, y, color);
  }
}

// These rectangles must stay in step with kTestAtlas. In "frame" the green square starts at 10 + 8
// = 18, just inside the 8-pixel borders, so blue means border and green means centre. "half" is 16
// wide but has only 8 columns filled, which leaves its right half transparent.
engine::Bitmap TestAtlasPicture() {
  engine::Bitmap picture = engine::Bitmap::Filled(64, 24, {0, 0, 0, 0});
  FillRect(picture, {0, 0, 8, 8}, {255, 0, 0, 255});
  FillRect(picture, {10, 0, 24, 24}, {0, 0, 255, 255});
  FillRect(picture, {18, 8, 8, 8}, {0, 255, 0, 255});
  FillRect(picture, {36, 0, 8, 8}, {255, 255, 255, 255});
  FillRect(picture, {46, 0, 8, 16}, {255, 255, 255, 255});
  return picture;
}

constexpr const char* kTestAtlas = R"({"image": "test.png", "width": 64, "height": 24, "density": 1, "sprites": {
  "red": {"rect": [0, 0, 8, 8], "size": [8, 8]},
  "frame": {"rect": [10, 0, 24, 24], "size": [24, 24], "border": {"left": 8, "bottom": 8, "right": 8, "top": 8}},
  "white": {"rect": [36, 0, 8, 8], "size": [8, 8]},
  "half": {"rect": [46, 0, 16, 16], "size": [16, 16]}
}})";

}  // namespace

std::shared_ptr<engine::TextLayoutCache> SharedLayouts() {
  static std::shared_ptr<engine::TextLayoutCache> layouts = std::make_shared<engine::TextLayoutCache>();
  return layouts;
}

void PainterTest::SetUp() {
  SceneTest::SetUp();
  // The picture and its description have to be on disk, and the loaders registered, before the
  // shared content is loaded.
  engine::WritePngFile(contentDir_ / "atlases" / "test.png", TestAtlasPicture());
  WriteContent("atlases/test.json", kTestAtlas);
  engine::assets::RegisterStandardLoaders();
  engine::LoadSharedContent();
  engine::SetTextMetrics(std::make_shared<engine::CanvasTextMetrics>(SharedLayouts()));
  engine::CanvasSystem::Get().SetScreen(glm::vec2(kWindow));
  window_ = engine::Window::Open({.size = kWindow, .offscreen = true, .vsync = false});
  renderer_ = std::make_unique<engine::Renderer>();
  painter_ = std::make_unique<engine::CanvasPainter>(*renderer_, SharedLayouts());
}

void PainterTest::TearDown() {
  // Taken down in the reverse order of SetUp, because the painter was built on the renderer and
  // must not outlive it.
  painter_.reset();
  renderer_.reset();
  window_.reset();
  engine::SetTextMetrics(nullptr);
  SceneTest::TearDown();
}

SceneObject& PainterTest::MakeCanvas(glm::vec2 reference, int sortingOrder, std::string name) {
  SceneObject& root = engine::World::Get().CreateObject(std::move(name));
  root.AddComponent<engine::RectTransform>();
  // The lambda refers to this call's parameters, so it is valid only until MakeCanvas returns.
  root.AddComponent<engine::Canvas>([&](engine::Canvas& canvas) {
    canvas.referenceResolution = reference;
    canvas.sortingOrder = sortingOrder;
  });
  return root;
}

SceneObject& PainterTest::AddBox(SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.AddComponent<engine::RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, position, size);
  return child;
}

engine::Image& PainterTest::AddImage(SceneObject& parent, std::string name, std::string sprite, glm::vec2 position,
                                     glm::vec2 size, engine::Color color) {
  auto& image = AddBox(parent, std::move(name), position, size).AddComponent<engine::Image>();
  image.SetSprite(std::move(sprite));
  image.color = color;
  return image;
}

engine::Text& PainterTest::AddLabel(SceneObject& parent, std::string name, std::string text, glm::vec2 position,
                                    glm::vec2 size, float fontSize) {
  auto& label = AddBox(parent, std::move(name), position, size).AddComponent<engine::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetAlignment(engine::Alignment::MiddleCenter);
  label.outlineColor = {0.1f, 0.1f, 0.3f, 1};
  label.outlineWidth = 6;
  return label;
}

engine::Bitmap PainterTest::Draw() {
  Frame();
  engine::CanvasSystem::Get().BuildDrawList(list_);
  engine::Frame frame;
  frame.viewportSize = kWindow;
  // The byte colours become floats before the division, so a channel of 51 gives 0.2.
  frame.clearColor = glm::vec4(kClear) / 255.f;
  frame.barColor = glm::vec4(kBar) / 255.f;
  painter_->Paint(list_, frame);
  renderer_->Render(frame);
  return renderer_->ReadPixels();
}

glm::u8vec4 PainterTest::Pixel(const engine::Bitmap& picture, glm::vec2 point) {
  const int x = std::clamp(static_cast<int>(point.x), 0, picture.width - 1);
  // Points count y from the bottom and bitmap rows from the top: in a picture 100 high, y = 0
  // reads row 99. A point outside is clamped to the nearest edge pixel, so the picture must have
  // at least one.
  const int y = std::clamp(picture.height - 1 - static_cast<int>(point.y), 0, picture.height - 1);
  return picture.Pixel(x, y);
}

}  // namespace canvas_render_testing

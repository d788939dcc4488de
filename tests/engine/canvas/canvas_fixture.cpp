/*
 * Gives canvas tests predictable surroundings: text measured by plain arithmetic instead of a
 * font, two known sprites, and helpers that build rectangles and play pointer input through
 * frames. SetUp installs the metrics and the sprite lookup for the whole engine and TearDown takes
 * them out again, so a derived fixture that overrides either must call it. The pointer helpers
 * hand events to the input and then run the frames in which they take effect.
 */
#include "engine/canvas/canvas_fixture.h"

#include <algorithm>
#include <cmath>

namespace canvas_testing {
namespace {

// Counts UTF-8 code points by skipping continuation bytes, whose top two bits are 10. A two-byte
// letter such as C3 A9 counts once, because A9 & C0 is 80.
int CodePoints(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

using engine::SceneObject;

glm::vec2 FixedAdvanceMetrics::Measure(std::string_view text, const engine::TextStyle& style, float maxWidth) const {
  float advance = Advance(style);
  float width = advance * static_cast<float>(CodePoints(text));
  // A maxWidth of 0 or less means no wrapping.
  if (maxWidth <= 0 || width <= maxWidth) return {width, style.fontSize};
  // At least one code point goes on a line, so a width below one advance cannot lead to a division
  // by zero. At font size 40 the advance is 20: seven code points in a width of 70 go three to a
  // line, take three lines and measure 60 x 120.
  float perLine = std::max(1.f, std::floor(maxWidth / advance));
  float lines = std::ceil(static_cast<float>(CodePoints(text)) / perLine);
  return {perLine * advance, lines * style.fontSize};
}

// The y axis points up, so the first line lies at the top of the box. In a box of 100 x 80 the
// link covers x from 0 up to 50 and y above 40 up to 80, whatever the font size.
std::optional<std::string> FixedAdvanceMetrics::LinkAt(std::string_view, const engine::TextStyle&, glm::vec2 box,
                                                       glm::vec2 point) const {
  // The left half of the first line is the one link.
  if (point.x >= 0 && point.x < box.x * 0.5f && point.y <= box.y && point.y > box.y - 40) return "terms";
  return std::nullopt;
}

engine::CaretPlace FixedAdvanceMetrics::CaretAt(std::string_view, const engine::TextStyle& style, glm::vec2 box,
                                                int index) const {
  // Stays on the first line for any index; wrapping is not taken into account.
  return {Advance(style) * static_cast<float>(index), box.y - style.fontSize, box.y};
}

int FixedAdvanceMetrics::CaretIndexAt(std::string_view text, const engine::TextStyle& style, glm::vec2,
                                      glm::vec2 point) const {
  // Rounds to the nearest gap between code points: with an advance of 20, x = 29 gives 1 and x =
  // 31 gives 2. The clamp allows the place after the last code point.
  int index = static_cast<int>(std::lround(point.x / Advance(style)));
  return std::clamp(index, 0, CodePoints(text));
}

void CanvasTest::SetUp() {
  SceneTest::SetUp();
  engine::SetTextMetrics(std::make_shared<FixedAdvanceMetrics>());
  engine::SetSpriteLookup([](std::string_view name) -> std::optional<engine::SpriteInfo> {
    if (name == "ui/panel") return engine::SpriteInfo{{200, 100}, {20, 20, 20, 20}};
    if (name == "ui/icon") return engine::SpriteInfo{{64, 32}, {0, 0, 0, 0}};
    return std::nullopt;
  });
}

void CanvasTest::TearDown() {
  engine::SetSpriteLookup({});
  engine::SetTextMetrics(nullptr);
  SceneTest::TearDown();
}

void CanvasTest::UiFrame(int count) { Frame(count); }

SceneObject& CanvasTest::MakeCanvas(glm::vec2 screen, std::string name) {
  // The screen belongs to the shared canvas system, so a second call with another size changes it
  // for earlier canvases too.
  engine::CanvasSystem::Get().SetScreen(screen);
  SceneObject& root = engine::World::Get().CreateObject(std::move(name));
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>();
  return root;
}

SceneObject& CanvasTest::AddRect(SceneObject& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                 glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.AddComponent<engine::RectTransform>().Set(anchorMin, anchorMax, pivot, position, size);
  return child;
}

SceneObject& CanvasTest::AddBox(SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
  return AddRect(parent, std::move(name), {0, 0}, {0, 0}, {0, 0}, position, size);
}

engine::CanvasRect CanvasTest::WorldRect(SceneObject& object) {
  return object.GetComponent<engine::RectTransform>()->WorldRect();
}

void CanvasTest::Tap(glm::vec2 point) {
  Input().PointerDown(point);
  Input().PointerUp(point);
  // Both events arrive before any frame, and the input spreads them over two: the press in the
  // first, the release in the second.
  UiFrame(2);
}

void CanvasTest::Drag(glm::vec2 from, glm::vec2 to, int steps) {
  Input().PointerDown(from);
  UiFrame();
  for (int i = 1; i <= steps; ++i) {
    // The last step has a factor of 1 and so ends at the target. From 0 to 100 in 5 steps moves 20
    // a frame, and the whole drag takes steps + 2 frames.
    Input().PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    UiFrame();
  }
  Input().PointerUp(to);
  UiFrame();
}

}  // namespace canvas_testing

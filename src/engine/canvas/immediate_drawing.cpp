/*
 * Collects boxes and labels in one list shared by the whole program, then copies them behind a
 * layer entry of their own at the end of a draw list.
 */
#include "engine/canvas/immediate_drawing.h"

#include <limits>
#include <vector>

namespace engine::immediate {
namespace {

constexpr float kReferenceWidth = 750;

std::vector<CanvasDrawItem>& Pending() {
  static std::vector<CanvasDrawItem> items;
  return items;
}

CanvasCorners CornersOf(CanvasRect rect) {
  glm::vec2 max = rect.Max();
  return {rect.min, glm::vec2(rect.min.x, max.y), max, glm::vec2(max.x, rect.min.y)};
}

}  // namespace

void Box(CanvasRect rect, Color color) { Pending().emplace_back(CanvasSpriteItem{CornersOf(rect), {}, color, {}}); }

void Label(CanvasRect rect, std::string text, float fontSize, Color color, Alignment alignment) {
  CanvasTextItem item;
  item.quad = CornersOf(rect);
  item.box = rect.size;
  item.text = std::move(text);
  item.style.fontSize = fontSize;
  item.style.maxFontSize = fontSize;
  item.style.alignment = alignment;
  item.style.richText = false;
  item.color = color;
  Pending().emplace_back(std::move(item));
}

void AppendTo(CanvasDrawList& list, glm::vec2 screenPixels) {
  if (Pending().empty()) return;
  // Scales by width alone: a screen 1500 pixels wide gives scale 2, and one 1334 high is then 667
  // units high.
  float scale = screenPixels.x / kReferenceWidth;
  list.items.emplace_back(CanvasLayerItem{screenPixels / scale, scale, std::numeric_limits<int>::max()});
  // Copied, not moved, so every list built before Clear gets the same items.
  list.items.insert(list.items.end(), Pending().begin(), Pending().end());
}

void Clear() { Pending().clear(); }

}  // namespace engine::immediate

#include "framework/foundation/layout/rect_ext.h"

namespace orvix::RectExt {

glm::vec2 TopLeft(const engine::CanvasRect& rect) { return rect.min; }

glm::vec2 Center(const engine::CanvasRect& rect) { return rect.min + rect.size * 0.5f; }

engine::CanvasRect ScaleSizeBy(const engine::CanvasRect& rect, float scale) {
  return ScaleSizeBy(rect, glm::vec2(scale), Center(rect));
}

engine::CanvasRect ScaleSizeBy(const engine::CanvasRect& rect, float scale, glm::vec2 pivotPoint) {
  return ScaleSizeBy(rect, glm::vec2(scale), pivotPoint);
}

engine::CanvasRect ScaleSizeBy(const engine::CanvasRect& rect, glm::vec2 scale) {
  return ScaleSizeBy(rect, scale, Center(rect));
}

engine::CanvasRect ScaleSizeBy(const engine::CanvasRect& rect, glm::vec2 scale, glm::vec2 pivotPoint) {
  glm::vec2 min = pivotPoint + (rect.min - pivotPoint) * scale;
  return {min, rect.size * scale};
}

}  // namespace orvix::RectExt

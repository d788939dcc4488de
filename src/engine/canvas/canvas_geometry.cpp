/*
 * Rectangle arithmetic for clips and quads, and the field names of RectPadding for reflection.
 */
#include "engine/canvas/canvas_geometry.h"

#include "engine/core/reflection.h"

namespace engine {

// Rectangles apart give size 0, not a negative one: 0 to 10 and 20 to 30 along x give min 20, size
// 0.
CanvasRect Intersect(const CanvasRect& a, const CanvasRect& b) {
  glm::vec2 low = glm::max(a.min, b.min);
  glm::vec2 high = glm::min(a.Max(), b.Max());
  return {low, glm::max(high - low, glm::vec2(0))};
}

CanvasRect BoundsOf(const CanvasCorners& quad) {
  glm::vec2 low = quad[0];
  glm::vec2 high = quad[0];
  for (glm::vec2 corner : quad) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {low, high - low};
}

void RectPadding::Reflect(TypeInfo<RectPadding>& type) {
  type.Field("left", &RectPadding::left)
      .Field("right", &RectPadding::right)
      .Field("top", &RectPadding::top)
      .Field("bottom", &RectPadding::bottom);
}

}  // namespace engine

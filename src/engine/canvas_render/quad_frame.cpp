/*
 * Derives a quad's size and placement from three corners: 0 is the origin, 3 lies across and 1 up.
 * Corner 2 is never read, so the quad is taken as a parallelogram.
 */
#include "engine/canvas_render/quad_frame.h"

#include <glm/geometric.hpp>

namespace engine {

QuadFrame FrameOf(const CanvasCorners& quad, float pixelsPerUnit) {
  const glm::vec2 across = quad[3] - quad[0];
  const glm::vec2 up = quad[1] - quad[0];
  QuadFrame frame;
  frame.size = {glm::length(across), glm::length(up)};
  // Returns before the divisions below, which a side of zero length would break; the transform
  // stays the identity.
  if (frame.Empty()) return frame;
  // Unit directions times the scale: corners (10, 20), (10, 70) and (110, 20) at scale 2 give size
  // (100, 50) and an origin at (20, 40), so (100, 50) lands on (220, 140).
  frame.transform[0] = glm::vec4(across / frame.size.x * pixelsPerUnit, 0, 0);
  frame.transform[1] = glm::vec4(up / frame.size.y * pixelsPerUnit, 0, 0);
  frame.transform[3] = glm::vec4(quad[0] * pixelsPerUnit, 0, 1);
  return frame;
}

}  // namespace engine

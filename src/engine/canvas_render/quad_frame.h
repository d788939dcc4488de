#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/canvas/canvas_geometry.h"

namespace engine {

// A canvas quad as a rectangle of its own, from (0, 0) to size in canvas units along the quad's sides, and the
// transform that places it in the drawing area's pixels. Turned, squashed and mirrored quads keep their shape.
struct QuadFrame {
  glm::vec2 size{0, 0};
  glm::mat4 transform{1};

  bool Empty() const { return size.x <= 0 || size.y <= 0; }
};

// pixelsPerUnit is the canvas's scale factor.
QuadFrame FrameOf(const CanvasCorners& quad, float pixelsPerUnit);

}  // namespace engine

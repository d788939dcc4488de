#pragma once

namespace engine {

struct CanvasDrawContext;

// A component that is no Graphic but still draws at its object's place in the canvas (particles, lines): the
// canvas calls it right after the object's graphics, before the children.
class CanvasDrawer {
 public:
  virtual ~CanvasDrawer() = default;
  virtual void DrawOnCanvas(CanvasDrawContext& context) const = 0;
};

}  // namespace engine

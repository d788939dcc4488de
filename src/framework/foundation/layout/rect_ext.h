#pragma once

#include <glm/glm.hpp>

#include "engine/canvas/canvas_geometry.h"

namespace orvix::RectExt {

// The minimum corner: the top left where y runs downwards, the bottom left on the canvas.
glm::vec2 TopLeft(const engine::CanvasRect& rect);
glm::vec2 Center(const engine::CanvasRect& rect);

// Grows or shrinks a rectangle about a fixed point (its centre unless one is given): every corner keeps its
// direction from the point and its distance times the factor.
engine::CanvasRect ScaleSizeBy(const engine::CanvasRect& rect, float scale);
engine::CanvasRect ScaleSizeBy(const engine::CanvasRect& rect, float scale, glm::vec2 pivotPoint);
engine::CanvasRect ScaleSizeBy(const engine::CanvasRect& rect, glm::vec2 scale);
engine::CanvasRect ScaleSizeBy(const engine::CanvasRect& rect, glm::vec2 scale, glm::vec2 pivotPoint);

}  // namespace orvix::RectExt

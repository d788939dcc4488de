#pragma once

#include <glm/glm.hpp>

#include <array>

namespace engine {

template <typename T>
class TypeInfo;

// An axis-aligned rectangle in canvas units, y up: min is the bottom-left corner.
struct CanvasRect {
  glm::vec2 min{0, 0};
  glm::vec2 size{0, 0};

  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  // Edges at min belong to the rectangle, edges at max do not, so neighbours never share a point.
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
  }
  bool operator==(const CanvasRect&) const = default;
};

CanvasRect Intersect(const CanvasRect& a, const CanvasRect& b);

// Four corners in canvas units: bottom left, top left, top right, bottom right.
using CanvasCorners = std::array<glm::vec2, 4>;

CanvasRect BoundsOf(const CanvasCorners& quad);

// Where children or text sit inside a rectangle.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// 0 for left, 0.5 for centre, 1 for right.
inline float AlignmentFromLeft(Alignment alignment) {
  return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}
// 0 for upper, 0.5 for middle, 1 for lower.
inline float AlignmentFromTop(Alignment alignment) {
  return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

// Space kept free inside a rectangle's edges, in canvas units.
struct RectPadding {
  static void Reflect(TypeInfo<RectPadding>& type);

  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  // Left and right together along x (axis 0), top and bottom along y.
  float Along(int axis) const { return static_cast<float>(axis == 0 ? left + right : top + bottom); }
  // Left along x, top along y: layouts count from the top-left corner.
  float Start(int axis) const { return static_cast<float>(axis == 0 ? left : top); }
};

}  // namespace engine

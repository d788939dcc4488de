#pragma once

#include <glm/glm.hpp>

#include <span>
#include <vector>

#include "engine/render/quad_geometry.h"

namespace engine {

// One strip of quads through points, the texture region stretched along it by distance travelled; widths and
// colours are per point when given for every point. `sideOf(i, width)` gives the offset from point i to the strip's
// edge: in the canvas across the path, in the world across the path and the eye.
template <typename Point, typename SideOf>
void AddRibbon(std::span<const Point> points, std::span<const float> widths, float width,
               std::span<const glm::vec4> colors, glm::vec4 color, glm::vec4 region, SideOf sideOf, TextureId texture,
               BlendMode blend, QuadGeometry& geometry) {
  const std::size_t count = points.size();
  if (count < 2) return;
  float total = 0;
  for (std::size_t i = 1; i < count; ++i) total += glm::distance(points[i - 1], points[i]);
  if (total <= 0) return;
  std::vector<ShapeVertex> vertices;
  float travelled = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) travelled += glm::distance(points[i - 1], points[i]);
    const float pointWidth = widths.size() == count ? widths[i] : width;
    const glm::vec4 pointColor = colors.size() == count ? colors[i] : color;
    glm::vec3 point(0);
    for (int axis = 0; axis < Point::length(); ++axis) point[axis] = points[i][axis];
    const glm::vec3 side = sideOf(i, pointWidth);
    const float u = region.x + region.z * travelled / total;
    vertices.push_back({point + side, {u, region.y}, pointColor});
    vertices.push_back({point - side, {u, region.y + region.w}, pointColor});
  }
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 0; i + 1 < count; ++i) {
    const std::uint32_t a = i * 2;
    indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  geometry.AddShape(vertices, indices, texture, blend);
}

}  // namespace engine

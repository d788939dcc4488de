#include "engine/render/world_quads.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

void AddBillboard(const Billboard& billboard, glm::vec3 right, glm::vec3 up, QuadGeometry& geometry) {
  const float angle = glm::radians(billboard.rotation);
  const glm::vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * (billboard.size.x / 2);
  const glm::vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * (billboard.size.y / 2);
  const glm::vec3& p = billboard.position;
  const glm::vec4& r = billboard.region;
  geometry.AddQuad(
      {p - across - along, p + across - along, p + across + along, p - across + along},
      {glm::vec2(r.x, r.y + r.w), glm::vec2(r.x + r.z, r.y + r.w), glm::vec2(r.x + r.z, r.y), glm::vec2(r.x, r.y)},
      billboard.color, billboard.texture, billboard.blend);
}

void AddLine(const WorldLine& line, glm::vec3 eye, QuadGeometry& geometry) {
  const size_t count = line.points.size();
  if (count < 2) return;
  float total = 0;
  for (size_t i = 1; i < count; ++i) total += glm::distance(line.points[i - 1], line.points[i]);
  if (total <= 0) return;
  std::vector<ShapeVertex> vertices;
  float travelled = 0;
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) travelled += glm::distance(line.points[i - 1], line.points[i]);
    const glm::vec3 direction = line.points[std::min(i + 1, count - 1)] - line.points[i > 0 ? i - 1 : 0];
    const float width = line.widths.size() == count ? line.widths[i] : line.width;
    const glm::vec4 color = line.colors.size() == count ? line.colors[i] : line.color;
    glm::vec3 side = glm::cross(direction, eye - line.points[i]);
    side = glm::length(side) > 1e-6f ? glm::normalize(side) * (width / 2) : glm::vec3(0);
    const float u = line.region.x + line.region.z * travelled / total;
    vertices.push_back({line.points[i] + side, {u, line.region.y}, color});
    vertices.push_back({line.points[i] - side, {u, line.region.y + line.region.w}, color});
  }
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 0; i + 1 < count; ++i) {
    const std::uint32_t a = i * 2;
    indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  geometry.AddShape(vertices, indices, line.texture, line.blend);
}

}  // namespace

void BuildWorldQuads(const Frame& frame, const Camera& camera, QuadGeometry& geometry) {
  geometry.Clear();
  const glm::vec3 right = camera.rotation * glm::vec3(1, 0, 0);
  const glm::vec3 up = camera.rotation * glm::vec3(0, 1, 0);
  const glm::vec3 forward = camera.rotation * glm::vec3(0, 0, 1);
  for (const WorldLine& line : frame.lines) AddLine(line, camera.position, geometry);

  struct Far {
    float depth;
    size_t index;
  };
  std::vector<Far> order;
  order.reserve(frame.billboards.size());
  for (size_t i = 0; i < frame.billboards.size(); ++i) {
    order.push_back({glm::dot(frame.billboards[i].position - camera.position, forward), i});
  }
  std::sort(order.begin(), order.end(),
            [](const Far& a, const Far& b) { return a.depth != b.depth ? a.depth > b.depth : a.index < b.index; });
  for (const Far& far : order) AddBillboard(frame.billboards[far.index], right, up, geometry);
}

}  // namespace engine

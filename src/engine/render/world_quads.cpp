/*
 * Expands the frame's lines and billboards into camera-facing quads in world space.
 * BuildWorldQuads empties the geometry, hands over the lines in the order the frame holds them,
 * then the billboards from far to near. The helpers work from the eye position and the camera's
 * axes, and leave the frame itself untouched.
 */
#include "engine/render/world_quads.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

#include "engine/render/ribbon.h"

namespace engine {
namespace {

// The rotation is in degrees and turns the right and up axes within the camera's plane. At 90,
// across becomes up times half the width and along becomes minus right times half the height. The
// corners run from bottom left, with the larger v at the bottom.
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
  const std::span<const glm::vec3> points = line.points;
  auto across = [points, eye](std::size_t i, float width) {
    // Runs from the previous point to the next, clamped at both ends, so a joint takes the mean
    // course of its neighbours.
    const glm::vec3 direction = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    const glm::vec3 side = glm::cross(direction, eye - points[i]);
    // A line running straight at the eye has no sideways direction; normalising the near-zero
    // vector would give NaN.
    return glm::length(side) > 1e-6f ? glm::normalize(side) * (width / 2) : glm::vec3(0);
  };
  AddRibbon(points, line.widths, line.width, line.colors, line.color, line.region, across, line.texture, line.blend,
            geometry);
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
  // std::sort is not stable, so the index settles equal depths and keeps them in frame order.
  std::sort(order.begin(), order.end(),
            [](const Far& a, const Far& b) { return a.depth != b.depth ? a.depth > b.depth : a.index < b.index; });
  for (const Far& far : order) AddBillboard(frame.billboards[far.index], right, up, geometry);
}

}  // namespace engine

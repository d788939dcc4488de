/*
 * Turns canvas shapes into coloured, textured triangles and hands them to one QuadGeometry in the
 * order of the calls. Plain, sliced and straight filled pictures end in AddRegionRect, which drops
 * empty rectangles; radial fills, the holed overlay and sliced masks build their own vertex and
 * index lists, and lines go through AddRibbon. Pictures are worked out in their own frame and put
 * through their transform last. Each mask push makes exactly one PushMask call, whatever its
 * shape, so one PopMask ends it.
 */
#include "engine/render/canvas_list.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <vector>

#include "engine/render/ribbon.h"

namespace engine {
namespace {

constexpr int kHoleCornerSegments = 6;

glm::vec3 Place(const glm::mat4& transform, glm::vec2 point) { return glm::vec3(transform * glm::vec4(point, 0, 1)); }

// The texture coordinate of a point of the quad's rectangle.
glm::vec2 RegionUv(const CanvasQuad& quad, glm::vec2 point) {
  // The floor keeps a rectangle of no width or height from dividing by zero.
  const glm::vec2 extent = glm::max(quad.max - quad.min, glm::vec2(1e-6f));
  const glm::vec2 along = (point - quad.min) / extent;
  // The vertical share is flipped because the canvas runs up and the texture down: a point on the
  // rectangle's top edge has along.y 1 and gets region.y.
  return {quad.region.x + quad.region.z * along.x, quad.region.y + quad.region.w * (1 - along.y)};
}

// Vertex 0 is the fan's centre and the rim is vertices 1 to rimPoints, so 3 rim points give {0, 1,
// 2} and {0, 2, 3}. The last rim point is not joined to the first; a full turn must repeat its
// starting point.
std::vector<std::uint32_t> FanIndices(std::uint32_t rimPoints) {
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 1; i + 1 <= rimPoints; ++i) indices.insert(indices.end(), {0, i, i + 1});
  return indices;
}

// Where a ray from a point inside the rectangle leaves it, at an angle clockwise from straight up (radians).
glm::vec2 RimPoint(glm::vec2 min, glm::vec2 max, glm::vec2 from, float angle) {
  const glm::vec2 direction{std::sin(angle), std::cos(angle)};
  // The ray has unit length, so each quotient is the distance to one side, and the nearest side is
  // where it leaves. From (5, 2) in a 10 by 4 rectangle, a ray to the right reaches x = 10 after
  // 5. An axis the ray hardly moves along is skipped, as dividing by it would blow up.
  float reach = 1e30f;
  for (int axis = 0; axis < 2; ++axis) {
    if (direction[axis] > 1e-6f) reach = std::min(reach, (max[axis] - from[axis]) / direction[axis]);
    if (direction[axis] < -1e-6f) reach = std::min(reach, (min[axis] - from[axis]) / direction[axis]);
  }
  // A start on the edge can come out slightly negative through rounding; it then stays where it
  // is.
  return from + direction * std::max(reach, 0.f);
}

// The angle of a point seen from another, clockwise from straight up, in [0, 2 pi).
float AngleFrom(glm::vec2 from, glm::vec2 to) {
  // Passing x before y to atan2 measures from straight up and clockwise: a point to the right
  // gives a quarter turn, one to the left minus a quarter, which becomes three quarters.
  const float angle = std::atan2(to.x - from.x, to.y - from.y);
  return angle < 0 ? angle + glm::two_pi<float>() : angle;
}

// A rectangle of a sliced picture and the texture coordinates at its top-left and bottom-right corners.
struct SlicedPart {
  glm::vec2 min;
  glm::vec2 max;
  glm::vec2 uvMin;
  glm::vec2 uvMax;
};

// Cuts along four lines each way, rows from the bottom up. Parts without area are still returned,
// so callers have to skip them.
std::vector<SlicedPart> SlicedParts(const SlicedQuad& sliced) {
  const CanvasQuad& quad = sliced.quad;
  glm::vec4 border = glm::max(sliced.border, glm::vec4(0));
  // Borders wider than the rectangle shrink together, as the picture's corners would overlap.
  const glm::vec2 size = quad.max - quad.min;
  const float across = border.x + border.z;
  const float up = border.y + border.w;
  // With borders of 40 and 80 on a width of 60, both are halved to 20 and 40 and the middle column
  // closes up. The texture cuts stay as they are, so corners are squeezed rather than cropped.
  if (across > size.x && across > 0) border.x *= size.x / across, border.z *= size.x / across;
  if (up > size.y && up > 0) border.y *= size.y / up, border.w *= size.y / up;

  const glm::vec4& region = quad.region;
  const glm::vec4& cut = sliced.regionBorder;
  const float xs[] = {quad.min.x, quad.min.x + border.x, quad.max.x - border.z, quad.max.x};
  const float ys[] = {quad.min.y, quad.min.y + border.y, quad.max.y - border.w, quad.max.y};
  const float us[] = {region.x, region.x + cut.x, region.x + region.z - cut.z, region.x + region.z};
  // Listed from the bottom edge to the top to match ys, so the values fall; a part's top is
  // therefore vs[row + 1].
  const float vs[] = {region.y + region.w, region.y + region.w - cut.y, region.y + cut.w, region.y};
  std::vector<SlicedPart> parts;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !sliced.fillCenter) continue;
      parts.push_back(
          {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row + 1]}, {us[column + 1], vs[row]}});
    }
  }
  return parts;
}

// A rounded rectangle's outline, counter-clockwise from its right edge, one arc per corner.
std::vector<glm::vec2> RoundedOutline(glm::vec2 min, glm::vec2 max, float radius) {
  // The order is top right, top left, bottom left, bottom right, so corner n's arc starts at n
  // quarter turns. AddDimOverlay lists the screen's corners in the same order and relies on it.
  const glm::vec2 centers[] = {{max.x - radius, max.y - radius},
                               {min.x + radius, max.y - radius},
                               {min.x + radius, min.y + radius},
                               {max.x - radius, min.y + radius}};
  std::vector<glm::vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    // Both ends of the arc are included, giving 7 points per corner and 28 in all. A zero radius
    // repeats the corner point instead of dropping it, so two outlines always match index for
    // index.
    for (int step = 0; step <= kHoleCornerSegments; ++step) {
      const float angle =
          glm::half_pi<float>() * (static_cast<float>(corner) + static_cast<float>(step) / kHoleCornerSegments);
      outline.push_back(centers[corner] + glm::vec2(std::cos(angle), std::sin(angle)) * radius);
    }
  }
  return outline;
}

}  // namespace

CanvasList::CanvasList(glm::vec2 size) : size_(size) {}

// Starts a new list on the same object. Of the drawing calls only AddDimOverlay reads the size;
// the others take canvas coordinates as given.
void CanvasList::Reset(glm::vec2 size) {
  size_ = size;
  geometry_.Clear();
}

void CanvasList::AddQuad(const CanvasQuad& quad) {
  AddRegionRect(quad, quad.min, quad.max, RegionUv(quad, {quad.min.x, quad.max.y}),
                RegionUv(quad, {quad.max.x, quad.min.y}));
}

// The texture corners are top left (uvMin) and bottom right (uvMax), while min and max are bottom
// left and top right.
void CanvasList::AddRegionRect(const CanvasQuad& quad, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) {
  if (max.x <= min.x || max.y <= min.y) return;
  const std::array<glm::vec3, 4> corners{Place(quad.transform, min), Place(quad.transform, {max.x, min.y}),
                                         Place(quad.transform, max), Place(quad.transform, {min.x, max.y})};
  // In the order of the corners, counter-clockwise from the bottom left, which pairs min.x with
  // the lower texture edge uvMax.y.
  const std::array<glm::vec2, 4> uvs{glm::vec2(uvMin.x, uvMax.y), uvMax, glm::vec2(uvMax.x, uvMin.y), uvMin};
  geometry_.AddQuad(corners, uvs, quad.color, quad.texture, quad.blend);
}

void CanvasList::AddSliced(const SlicedQuad& sliced) {
  for (const SlicedPart& part : SlicedParts(sliced)) {
    AddRegionRect(sliced.quad, part.min, part.max, part.uvMin, part.uvMax);
  }
}

void CanvasList::AddFilled(const FilledQuad& filled) {
  const float amount = std::clamp(filled.amount, 0.f, 1.f);
  if (amount <= 0) return;
  if (filled.method == QuadFill::Radial) {
    AddRadial(filled);
    return;
  }
  const CanvasQuad& quad = filled.quad;
  glm::vec2 min = quad.min;
  glm::vec2 max = quad.max;
  const int axis = filled.method == QuadFill::Horizontal ? 0 : 1;
  // On a rectangle from 0 to 200, an amount of 0.25 gives a length of 50: it covers 0 to 50, or
  // 150 to 200 when reversed.
  const float length = (quad.max[axis] - quad.min[axis]) * amount;
  if (filled.reverse) {
    min[axis] = quad.max[axis] - length;
  } else {
    max[axis] = quad.min[axis] + length;
  }
  // The coordinates are taken from the whole quad, so the picture is cropped and not squeezed into
  // the smaller rectangle.
  AddRegionRect(quad, min, max, RegionUv(quad, {min.x, max.y}), RegionUv(quad, {max.x, min.y}));
}

// Draws a fan from the pivot to the rectangle's rim. AddFilled has already turned away amounts of
// zero or less, so only the upper limit is applied here.
void CanvasList::AddRadial(const FilledQuad& filled) {
  const CanvasQuad& quad = filled.quad;
  const glm::vec2 pivot = quad.min + (quad.max - quad.min) * glm::clamp(filled.pivot, glm::vec2(0), glm::vec2(1));
  const float range = glm::radians(std::clamp(filled.range, 0.f, 360.f));
  const float sweep = range * std::min(filled.amount, 1.f);
  // Reversed, the sweep ends where the range ends: a quarter of a full range from 0 degrees covers
  // 270 to 360.
  const float first = glm::radians(filled.startAngle) + (filled.reverse ? range - sweep : 0);
  const float last = first + sweep;
  // The fan bends at every corner the sweep passes, so its rim follows the rectangle's outline.
  std::vector<float> angles{first};
  for (glm::vec2 corner : {quad.min, glm::vec2(quad.min.x, quad.max.y), quad.max, glm::vec2(quad.max.x, quad.min.y)}) {
    // A corner lying on the pivot has no direction, so its angle would add a false bend.
    if (glm::distance(corner, pivot) < 1e-4f) continue;
    const float angle = AngleFrom(pivot, corner);
    // AngleFrom gives one turn only, but the sweep may start below zero or run past a full turn,
    // so each corner is tried in every turn it touches. Starting at -90 degrees, the first turn
    // tried is -360: a corner at 45 fails as -315 and is taken as 45.
    for (float turn = std::floor(first / glm::two_pi<float>()) * glm::two_pi<float>(); turn < last;
         turn += glm::two_pi<float>()) {
      if (angle + turn > first && angle + turn < last) angles.push_back(angle + turn);
    }
  }
  // Only the corners need sorting, since the test above keeps them strictly between first and
  // last.
  std::sort(angles.begin() + 1, angles.end());
  angles.push_back(last);

  std::vector<ShapeVertex> vertices{{Place(quad.transform, pivot), RegionUv(quad, pivot), quad.color}};
  for (float angle : angles) {
    const glm::vec2 point = RimPoint(quad.min, quad.max, pivot, angle);
    vertices.push_back({Place(quad.transform, point), RegionUv(quad, point), quad.color});
  }
  geometry_.AddShape(vertices, FanIndices(static_cast<std::uint32_t>(angles.size())), quad.texture, quad.blend);
}

void CanvasList::AddDimOverlay(const DimOverlay& overlay) {
  // Top right, top left, bottom left, bottom right, as in RoundedOutline, so screen corner n faces
  // arc n. The plain quad below picks them from index 2 to start at the bottom left.
  const std::array<glm::vec2, 4> screen{size_, glm::vec2(0, size_.y), glm::vec2(0), glm::vec2(size_.x, 0)};
  if (!overlay.hasHole) {
    const std::array<glm::vec3, 4> corners{glm::vec3(screen[2], 0), glm::vec3(screen[3], 0), glm::vec3(screen[0], 0),
                                           glm::vec3(screen[1], 0)};
    geometry_.AddQuad(corners, {}, overlay.color, {}, BlendMode::Alpha);
    return;
  }
  const glm::vec2 half = (overlay.holeMax - overlay.holeMin) / 2.f;
  // A radius above half the shorter side would make the corner arcs cross.
  const float radius = std::clamp(overlay.holeCornerRadius, 0.f, std::min(half.x, half.y));
  const float feather = std::max(overlay.feather, 0.f);
  const std::vector<glm::vec2> inner = RoundedOutline(overlay.holeMin, overlay.holeMax, radius);
  // Growing the radius along with the rectangle keeps the soft edge equally wide around the
  // corners.
  const std::vector<glm::vec2> outer =
      RoundedOutline(overlay.holeMin - feather, overlay.holeMax + feather, radius + feather);
  const auto ring = static_cast<std::uint32_t>(outer.size());
  const auto perCorner = static_cast<std::uint32_t>(kHoleCornerSegments + 1);
  // Only alpha drops to zero; keeping the colour lets the soft edge fade without changing hue.
  glm::vec4 clear = overlay.color;
  clear.a = 0;

  // Vertices: the outer ring, the screen's corners, then the hole's edge.
  std::vector<ShapeVertex> vertices;
  for (glm::vec2 point : outer) vertices.push_back({glm::vec3(point, 0), {}, overlay.color});
  for (glm::vec2 corner : screen) vertices.push_back({glm::vec3(corner, 0), {}, overlay.color});
  for (glm::vec2 point : inner) vertices.push_back({glm::vec3(point, 0), {}, clear});

  std::vector<std::uint32_t> indices;
  for (std::uint32_t corner = 0; corner < 4; ++corner) {
    const std::uint32_t screenCorner = ring + corner;
    const std::uint32_t first = corner * perCorner;
    for (std::uint32_t step = 0; step + 1 < perCorner; ++step) {
      // The screen corner fans out over its own arc's 6 segments.
      indices.insert(indices.end(), {screenCorner, first + step, first + step + 1});
    }
    const std::uint32_t last = first + perCorner - 1;
    const std::uint32_t nextFirst = ((corner + 1) % 4) * perCorner;
    const std::uint32_t nextScreen = ring + (corner + 1) % 4;
    // Two triangles fill the straight stretch between this corner and the next. After corner 3 the
    // remainder wraps round to arc 0 and closes the ring.
    indices.insert(indices.end(), {last, screenCorner, nextScreen, last, nextScreen, nextFirst});
  }
  // Joins the outer ring at full colour to the hole's edge at zero alpha. Without feather the two
  // rings coincide and the hole's vertices go unused.
  if (feather > 0) {
    const std::uint32_t innerStart = ring + 4;
    for (std::uint32_t i = 0; i < ring; ++i) {
      const std::uint32_t next = (i + 1) % ring;
      indices.insert(indices.end(), {i, next, innerStart + next, i, innerStart + next, innerStart + i});
    }
  }
  geometry_.AddShape(vertices, indices, {}, BlendMode::Alpha);
}

void CanvasList::AddLine(const CanvasLine& line) {
  const std::span<const glm::vec2> points = line.points;
  // Gives half the line's width at point i, at right angles to the direction from its previous to
  // its next neighbour; an end point stands in for the neighbour it lacks. Through (0, 0), (10,
  // 0), (10, 10) the middle point's direction is diagonal, so the bend is shared by both segments.
  auto across = [points](std::size_t i, float width) {
    const glm::vec2 direction = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    // Neighbours at the same place have no direction to normalize, so the side falls back to
    // straight up.
    const glm::vec2 side =
        glm::length(direction) > 0 ? glm::normalize(glm::vec2(-direction.y, direction.x)) : glm::vec2(0, 1);
    return glm::vec3(side * (width / 2), 0);
  };
  AddRibbon(points, line.widths, line.width, line.colors, line.color, line.region, across, line.texture, line.blend,
            geometry_);
}

void CanvasList::AddSprite(TextureId texture, glm::vec2 center, glm::vec2 size, float rotation, glm::vec4 color,
                           glm::vec4 region, BlendMode blend) {
  // The rectangle is centred on the origin and turned before it is moved, so it spins about its
  // own middle.
  const glm::mat4 transform =
      glm::rotate(glm::translate(glm::mat4(1), glm::vec3(center, 0)), glm::radians(rotation), glm::vec3(0, 0, 1));
  AddQuad({.texture = texture,
           .min = -size / 2.f,
           .max = size / 2.f,
           .transform = transform,
           .region = region,
           .color = color,
           .blend = blend});
}

void CanvasList::PushRectMask(glm::vec2 min, glm::vec2 max, const glm::mat4& transform) {
  const std::array<ShapeVertex, 4> vertices{
      ShapeVertex{Place(transform, min)}, ShapeVertex{Place(transform, {max.x, min.y})},
      ShapeVertex{Place(transform, max)}, ShapeVertex{Place(transform, {min.x, max.y})}};
  static constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
  geometry_.PushMask(vertices, kIndices, {});
}

void CanvasList::PushImageMask(const CanvasQuad& quad) {
  const glm::vec2 corners[] = {quad.min, {quad.max.x, quad.min.y}, quad.max, {quad.min.x, quad.max.y}};
  std::array<ShapeVertex, 4> vertices;
  for (size_t i = 0; i < 4; ++i) {
    vertices[i] = {Place(quad.transform, corners[i]), RegionUv(quad, corners[i]), glm::vec4(1)};
  }
  static constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
  geometry_.PushMask(vertices, kIndices, quad.texture);
}

// Gathers the parts into a single mask, as a push for each would need as many pops. It pushes even
// when every part is empty, which keeps the caller's PopMask matched.
void CanvasList::PushSlicedMask(const SlicedQuad& sliced) {
  std::vector<ShapeVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (const SlicedPart& part : SlicedParts(sliced)) {
    if (part.max.x <= part.min.x || part.max.y <= part.min.y) continue;
    // Indices count from the start of the whole list, so each part adds the number of vertices
    // already there.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::vec2 corners[] = {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
    const glm::vec2 uvs[] = {{part.uvMin.x, part.uvMax.y}, part.uvMax, {part.uvMax.x, part.uvMin.y}, part.uvMin};
    for (int i = 0; i < 4; ++i) vertices.push_back({Place(sliced.quad.transform, corners[i]), uvs[i], glm::vec4(1)});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  geometry_.PushMask(vertices, indices, sliced.quad.texture);
}

void CanvasList::PopMask() { geometry_.PopMask(); }

}  // namespace engine

/*
 * Turns an enabled line's points into something to draw: a canvas item handed over in
 * DrawOnCanvas, or the world points and looks that the world pass asks for. Both routes take
 * WorldPoints first and feed the result to PointLooks, so the taper follows the length after the
 * object's transform. A shared list of bare pointers, kept by OnEnable and OnDisable, tells the
 * world pass which lines exist.
 */
#include "engine/particles/line_renderer.h"

#include <algorithm>

#include "engine/canvas/canvas_draw_context.h"
#include "engine/particles/canvas_placement.h"
#include "engine/particles/particle_values.h"

namespace engine {
namespace {

std::vector<LineRenderer*>& EnabledList() {
  static std::vector<LineRenderer*> lines;
  return lines;
}

// Each point's distance along the line as a share of the whole, 0 to 1.
std::vector<float> SharesAlong(const std::vector<glm::vec3>& points) {
  std::vector<float> shares(points.size(), 0.f);
  float total = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    total += glm::distance(points[i - 1], points[i]);
    shares[i] = total;
  }
  // Points that all coincide have no length to divide by, so each gets share 0 and takes the first
  // point's look. Otherwise points at 0, 1 and 4 along an axis give 0, 0.25 and 1.
  for (float& share : shares) share = total > 0 ? share / total : 0;
  return shares;
}

}  // namespace

void LineRenderer::Reflect(TypeInfo<LineRenderer>& type) {
  type.Base<Component>()
      .Field("points", &LineRenderer::points)
      .Field("worldSpace", &LineRenderer::worldSpace)
      .Field("width", &LineRenderer::width)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("widthMultiplier", &LineRenderer::widthMultiplier)
      .Field("color", &LineRenderer::color)
      .Field("endColor", &LineRenderer::endColor)
      .Field("sprite", &LineRenderer::sprite)
      .Field("blend", &LineRenderer::blend)
      .Method("SetPosition", &LineRenderer::SetPosition);
}

const std::vector<LineRenderer*>& LineRenderer::Enabled() { return EnabledList(); }

void LineRenderer::SetPosition(int index, glm::vec3 position) {
  if (index < 0) return;
  // With three points, index 5 makes six: slots 3 and 4 are filled with default points that the
  // line then runs through.
  if (static_cast<std::size_t>(index) >= points.size()) points.resize(static_cast<std::size_t>(index) + 1);
  points[static_cast<std::size_t>(index)] = position;
}

bool LineRenderer::DrawsOnCanvas() const { return InCanvas(Owner()); }

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
  if (worldSpace) return points;
  std::vector<glm::vec3> world;
  world.reserve(points.size());
  for (glm::vec3 point : points) world.push_back(Owner().TransformPoint(point));
  return world;
}

void LineRenderer::PointLooks(const std::vector<glm::vec3>& worldPoints, std::vector<float>& widths,
                              std::vector<Color>& colors) const {
  std::vector<float> shares = SharesAlong(worldPoints);
  widths.clear();
  colors.clear();
  for (float share : shares) {
    // An unset end falls back to the start value, which makes the difference zero. With width 2,
    // endWidth 1 and multiplier 3, the point halfway along gets (2 - 0.5) * 3 = 4.5.
    widths.push_back((width + (endWidth.value_or(width) - width) * share) * widthMultiplier);
    colors.push_back(Lerp(color, endColor.value_or(color), share));
  }
}

void LineRenderer::OnEnable() { EnabledList().push_back(this); }

// The list does not own its lines, so a line has to leave it here before it is destroyed.
void LineRenderer::OnDisable() { std::erase(EnabledList(), this); }

void LineRenderer::DrawOnCanvas(CanvasDrawContext& context) const {
  if (points.size() < 2 || !DrawsOnCanvas()) return;
  std::vector<glm::vec3> world = WorldPoints();
  CanvasLineItem item{{}, {}, {}, sprite.name, blend == BlendMode::Additive, Owner().Id()};
  PointLooks(world, item.widths, item.colors);
  // The canvas's fade is applied to this item's copy of the colours; the line's own fields stay as
  // set.
  for (Color& pointColor : item.colors) pointColor.a *= context.alpha;
  for (glm::vec3 point : world) item.points.emplace_back(point);
  context.Add(std::move(item));
}

}  // namespace engine

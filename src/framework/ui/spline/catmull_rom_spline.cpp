/*
 * Turns a row of scene points into a smooth curve that can be sampled by segment and share. Each
 * query gathers the points again, so moved, added or removed points count from the next call.
 * SegmentCount sets which segments exist, and both GetNextIdx and GetPosition go by it.
 */
#include "framework/ui/spline/catmull_rom_spline.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/path.h"
#include "framework/foundation/layout/vector_ext.h"

namespace orvix {

void Point::Reflect(engine::TypeInfo<Point>& type) {
  type.Base<engine::Component>()
      .Field("showNodes", &Point::showNodes)
      .Field("color", &Point::color)
      .Field("radiusColor", &Point::radiusColor)
      .Field("useNoise", &Point::useNoise)
      .Field("noiseRadius", &Point::noiseRadius)
      .Field("noiseX", &Point::noiseX)
      .Field("noiseY", &Point::noiseY)
      .Field("noiseZ", &Point::noiseZ);
}

glm::vec3 Point::GetPosition() const {
  glm::vec3 position = Owner().Position();
  if (!useNoise) return position;
  // Rolled anew for each axis and each call, so two reads of one point differ: x = 3 with radius
  // 0.5 lands between 2.5 and 3.5.
  auto shake = [this] { return engine::random::Range(-noiseRadius, noiseRadius); };
  if (noiseX) position.x += shake();
  if (noiseY) position.y += shake();
  if (noiseZ) position.z += shake();
  return position;
}

float Point::Distance(const Point& point) const {
  return Vector3Ext::Distance(Owner().Position(), point.Owner().Position());
}

void CatmullRomSpline::Reflect(engine::TypeInfo<CatmullRomSpline>& type) {
  type.Base<engine::Component>()
      .Field("points", &CatmullRomSpline::points)
      .Field("loop", &CatmullRomSpline::loop)
      .Field("resolution", &CatmullRomSpline::resolution);
}

std::vector<const Point*> CatmullRomSpline::Points() const {
  std::vector<const Point*> found;
  if (points.empty()) {
    for (int i = 0; i < Owner().ChildCount(); ++i) {
      if (const Point* point = Owner().Child(i).GetComponent<Point>()) found.push_back(point);
    }
    return found;
  }
  // Empty handles are skipped. A list holding nothing but empty handles gives no points and does
  // not fall back to the children.
  for (const engine::Handle<Point>& point : points) {
    if (point) found.push_back(point.Get());
  }
  return found;
}

int CatmullRomSpline::SegmentCount() const {
  auto count = static_cast<int>(Points().size());
  if (count < 2) return 0;
  // Four points make 3 segments on an open path and 4 on a looping one.
  return loop ? count : count - 1;
}

int CatmullRomSpline::GetNextIdx(int idx) const {
  if (idx + 1 < SegmentCount()) return idx + 1;
  return loop ? 0 : -1;
}

std::optional<glm::vec3> CatmullRomSpline::GetPosition(int idx, float t) const {
  std::vector<const Point*> path = Points();
  auto count = static_cast<int>(path.size());
  if (idx < 0 || idx >= SegmentCount()) return std::nullopt;
  // Wraps the index at both ends; the added count is needed because % keeps the minus sign. With 4
  // points, -1 gives 3 and 4 gives 0. The range check above has already ruled out a count of zero.
  auto at = [&](int i) { return path[static_cast<std::size_t>((i % count + count) % count)]->GetPosition(); };
  glm::vec3 p1 = at(idx);
  glm::vec3 p2 = at(idx + 1);
  // Mirrors the already read p1 and p2, so noise is not rolled again: ends at x = 0 and 2 put p0
  // at -2.
  glm::vec3 p0 = loop || idx > 0 ? at(idx - 1) : 2.f * p1 - p2;
  glm::vec3 p3 = loop || idx + 2 < count ? at(idx + 2) : 2.f * p2 - p1;
  return engine::CatmullRomPoint(p0, p1, p2, p3, t);
}

}  // namespace orvix

/*
 * Measures a line or curve once, then finds points on it by distance. The constructor records the
 * running length at even steps of u in samples_; At searches that table, interpolates u between
 * two neighbouring samples and evaluates the path there.
 */
#include "engine/tween/path.h"

#include <algorithm>

namespace engine {

Path::Path(std::vector<glm::vec3> points, PathType type, int resolution) : points_(std::move(points)), type_(type) {
  if (points_.size() < 2) return;
  // A straight stretch is measured exactly by one piece; a resolution below 1 counts as 1.
  int pieces = type_ == PathType::Linear ? 1 : std::max(resolution, 1);
  int segments = static_cast<int>(points_.size()) - 1;
  // This zero entry gives every measured sample a predecessor, which At needs for after - 1.
  samples_.push_back({0, 0, 0});
  glm::vec3 previous = points_.front();
  for (int segment = 0; segment < segments; ++segment) {
    for (int i = 1; i <= pieces; ++i) {
      float u = static_cast<float>(i) / static_cast<float>(pieces);
      glm::vec3 point = Evaluate(segment, u);
      length_ += glm::length(point - previous);
      previous = point;
      samples_.push_back({segment, u, length_});
    }
  }
}

glm::vec3 Path::At(float fraction) const {
  if (points_.empty()) return glm::vec3(0);
  // A single point has no samples and is returned for any fraction.
  if (samples_.empty() || length_ <= 0) return points_.back();
  float distance = std::clamp(fraction, 0.f, 1.f) * length_;
  auto after = std::lower_bound(samples_.begin(), samples_.end(), distance,
                                [](const Sample& sample, float d) { return sample.distance < d; });
  if (after == samples_.begin()) return points_.front();
  if (after == samples_.end()) return points_.back();
  Sample before = *(after - 1);
  // The first piece of a stretch starts at the end of the one before.
  if (before.segment != after->segment) before = {after->segment, 0, before.distance};
  float span = after->distance - before.distance;
  // With samples at distances 4 and 10, a distance of 7 gives k = 0.5, halfway between their u
  // values.
  float k = span > 0 ? (distance - before.distance) / span : 1.f;
  return Evaluate(after->segment, before.u + (after->u - before.u) * k);
}

glm::vec3 Path::Evaluate(int segment, float u) const {
  auto index = static_cast<std::size_t>(segment);
  glm::vec3 p1 = points_[index];
  glm::vec3 p2 = points_[index + 1];
  if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
  // The missing neighbours of the end points are mirrored, so that the curve leaves and enters them straight.
  glm::vec3 p0 = index > 0 ? points_[index - 1] : 2.f * p1 - p2;
  glm::vec3 p3 = index + 2 < points_.size() ? points_[index + 2] : 2.f * p2 - p1;
  return CatmullRomPoint(p0, p1, p2, p3, u);
}

// The weights reduce to p1 at u = 0 and p2 at u = 1, so neighbouring stretches meet at their
// shared point.
glm::vec3 CatmullRomPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float u) {
  float u2 = u * u;
  float u3 = u2 * u;
  return 0.5f *
         (2.f * p1 + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 + (3.f * p1 - p0 - 3.f * p2 + p3) * u3);
}

}  // namespace engine

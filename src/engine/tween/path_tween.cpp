/*
 * Builds a path from the object's position at capture and moves the object along it; Capture has
 * to run before Apply and Distance, which read path_.
 */
#include "engine/tween/path_tween.h"

namespace engine {

void PathTween::Capture() {
  glm::vec3 current = local_ ? object_->LocalPosition() : object_->Position();
  std::vector<glm::vec3> points{current};
  // Relative way points are each offset from the starting position, not from the point before.
  for (glm::vec3 point : wayPoints_) points.push_back(relative ? current + point : point);
  if (from) std::reverse(points.begin(), points.end());
  path_ = Path(std::move(points), type_, resolution_);
}

bool PathTween::Apply(float eased, int loopIndex, bool) {
  glm::vec3 point = path_.At(eased);
  if (loopType == LoopType::Incremental && !path_.Points().empty()) {
    point += (path_.Points().back() - path_.Points().front()) * static_cast<float>(loopIndex);
  }
  if (snapping) point = glm::round(point);
  if (local_) {
    object_->SetLocalPosition(point);
  } else {
    object_->SetPosition(point);
  }
  return true;
}

}  // namespace engine

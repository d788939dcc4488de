/*
 * Turns a scene object between two rotations that Capture stores both as Euler degrees and as
 * quaternions. Apply blends the degrees in Beyond360 mode and the quaternions otherwise, and Set
 * writes the result in local or world space.
 */
#include "engine/tween/rotation_tween.h"

#include "engine/core/field_codec.h"

namespace engine {

void RotationTween::Capture() {
  glm::quat current = local_ ? object_->LocalRotation() : object_->Rotation();
  glm::vec3 currentDegrees = QuatToEulerDegrees(current);
  // Relative angles add per axis: at (0, 90, 0), a given (0, 30, 0) ends at (0, 120, 0).
  glm::vec3 given = relative ? currentDegrees + given_ : given_;
  startDegrees_ = from ? given : currentDegrees;
  endDegrees_ = from ? currentDegrees : given;
  start_ = from ? EulerDegreesToQuat(given) : current;
  end_ = from ? current : EulerDegreesToQuat(given);
}

bool RotationTween::Apply(float eased, int loopIndex, bool) {
  bool incremental = loopType == LoopType::Incremental;
  if (mode_ == RotateMode::Beyond360) {
    glm::vec3 change = endDegrees_ - startDegrees_;
    glm::vec3 degrees = startDegrees_ + change * eased;
    // From 0 to 720 degrees, eased 0.25 gives 180; loop index 1 makes that 900.
    if (incremental) degrees += change * static_cast<float>(loopIndex);
    Set(EulerDegreesToQuat(degrees));
    return true;
  }
  glm::quat rotation = glm::slerp(start_, end_, eased);
  if (incremental) {
    // The turn from start to end, applied once more for each loop already done.
    glm::quat step = end_ * glm::inverse(start_);
    for (int i = 0; i < loopIndex; ++i) rotation = step * rotation;
  }
  Set(rotation);
  return true;
}

float RotationTween::Distance() const {
  if (mode_ == RotateMode::Beyond360) return glm::length(endDegrees_ - startDegrees_);
  return glm::degrees(glm::angle(end_ * glm::inverse(start_)));
}

void RotationTween::Set(glm::quat rotation) const {
  if (local_) {
    object_->SetLocalRotation(rotation);
  } else {
    object_->SetRotation(rotation);
  }
}

}  // namespace engine

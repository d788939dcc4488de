#include "engine/tween/punch_tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/field_codec.h"

namespace engine {

void PunchTween::Capture() {
  switch (kind_) {
    case Kind::Position: start_ = object_->LocalPosition(); break;
    case Kind::Scale: start_ = object_->LocalScale(); break;
    case Kind::Rotation: startRotation_ = object_->LocalRotation(); break;
  }
}

// Vibrato half-swings, the first towards the punch; elasticity is how far the swings back go past the start, and
// the whole dies down to nothing at the end.
float PunchTween::Swing(float t) const {
  if (t <= 0 || t >= 1) return 0;
  float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato_, 1)) * t);
  if (swing < 0) swing *= std::clamp(elasticity_, 0.f, 1.f);
  return swing * (1 - t);
}

bool PunchTween::Apply(float eased, int, bool) {
  glm::vec3 offset = punch_ * Swing(eased);
  switch (kind_) {
    case Kind::Position: object_->SetLocalPosition(start_ + offset); break;
    case Kind::Scale: object_->SetLocalScale(start_ + offset); break;
    case Kind::Rotation: object_->SetLocalRotation(startRotation_ * EulerDegreesToQuat(offset)); break;
  }
  return true;
}

}  // namespace engine

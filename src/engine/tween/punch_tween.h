#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween_core.h"

namespace engine {

// A push away from the local position, scale or rotation that swings back and forth, dying down, and ends exactly
// where it began.
class PunchTween : public TweenCore {
 public:
  enum class Kind { Position, Scale, Rotation };

  PunchTween(Handle<SceneObject> object, Kind kind, glm::vec3 punch, int vibrato, float elasticity)
      : object_(object), kind_(kind), punch_(punch), vibrato_(vibrato), elasticity_(elasticity) {}

 protected:
  void Capture() override;
  bool Apply(float eased, int loopIndex, bool continuous) override;
  float Distance() const override { return glm::length(punch_); }

 private:
  float Swing(float t) const;

  Handle<SceneObject> object_;
  Kind kind_;
  glm::vec3 punch_;
  int vibrato_;
  float elasticity_;
  glm::vec3 start_{0};
  glm::quat startRotation_{1, 0, 0, 0};
};

}  // namespace engine

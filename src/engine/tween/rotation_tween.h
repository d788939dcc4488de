#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_core.h"

namespace engine {

// A turn of a scene object to Euler angles (degrees, applied z, x, y), the short way or through every angle between.
class RotationTween : public TweenCore {
 public:
  RotationTween(Handle<SceneObject> object, glm::vec3 degrees, RotateMode mode, bool local)
      : object_(object), given_(degrees), mode_(mode), local_(local) {}

 protected:
  void Capture() override;
  bool Apply(float eased, int loopIndex, bool continuous) override;
  float Distance() const override;

 private:
  void Set(glm::quat rotation) const;

  Handle<SceneObject> object_;
  glm::vec3 given_;
  RotateMode mode_;
  bool local_;
  glm::vec3 startDegrees_{0};
  glm::vec3 endDegrees_{0};
  glm::quat start_{1, 0, 0, 0};
  glm::quat end_{1, 0, 0, 0};
};

}  // namespace engine

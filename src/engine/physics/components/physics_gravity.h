#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

// The scene's pull on moving bodies: set on the physics world while the component is enabled, and put back to the
// world's own when it goes.
class PhysicsGravity : public Component {
 public:
  static void Reflect(TypeInfo<PhysicsGravity>& type);

  void OnEnable() override;
  void OnDisable() override;

  glm::vec3 gravity{0, -9.81f, 0};

 private:
  glm::vec3 previous_{0, -9.81f, 0};
};

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

#include <optional>

#include "engine/render/camera.h"
#include "framework/data/singleton_component.h"

namespace orvix {

// An invisible horizontal slab, 40 x 0.1 x 40 units, that touch handlers move under each accepted press, so that a
// dragged object can follow the finger over empty ground. Its box collider stays switched off: the slab must not
// push the bodies it is moved into, nor hide the objects under it from the next press. Handlers meet its box
// through RayHit instead.
class TouchPlane : public SingletonComponent<TouchPlane> {
 public:
  static void Reflect(engine::TypeInfo<TouchPlane>& type);

  static constexpr glm::vec3 kSlabSize{40.f, 0.1f, 40.f};

  void OnCreate() override;
  // Where the ray enters the slab within reach.
  std::optional<glm::vec3> RayHit(const engine::Ray& ray, float reach) const;
};

}  // namespace orvix

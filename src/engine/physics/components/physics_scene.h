#pragma once

#include <optional>

#include "engine/physics/cast_hit.h"
#include "engine/physics/physics_world.h"

namespace engine {

class Collider;

// The physics world of the scene and its traffic with transforms: before each fixed step, objects that code moved
// carry their bodies along; after the steps, moving bodies carry their objects.
class PhysicsScene {
 public:
  static PhysicsWorld& World();
  // Runs one fixed step.
  static void Step();
  static void Reset();

  static std::optional<CastHit> SphereCast(glm::vec3 origin, glm::vec3 direction, float maxDistance, float radius,
                                           CastTargets targets = CastTargets::All);
  static std::optional<CastHit> RayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                        CastTargets targets = CastTargets::All);

 private:
  friend class Collider;
  static void Enlist(Collider& collider);
  static void Unlist(Collider& collider);
  static void PushMovedTransforms();
  static void PullMovingBodies();
};

}  // namespace engine

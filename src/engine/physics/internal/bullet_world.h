#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/glm.hpp>

#include <optional>

#include "engine/physics/internal/capped_dynamics_world.h"
#include "engine/physics/physics_settings.h"

namespace engine {

// How a body takes part in collisions, which decides what it may touch.
enum class BodyRole { Dynamic, Fixed, Disabled };

struct BulletHit {
  int slot = 0;
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};
  float fraction = 0.f;
};

// The simulation objects, made and dropped together, so a reset starts from exactly the state of a new world.
class BulletWorld {
 public:
  explicit BulletWorld(const PhysicsSettings& settings);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  void StepOnce(float seconds);
  void SetGravity(glm::vec3 gravity);

  void Insert(btRigidBody& body, BodyRole role);
  void Remove(btRigidBody& body);
  // Brings the broadphase up to date with a body the caller moved or reshaped.
  void Refresh(btRigidBody& body);
  // Wakes every dynamic body touching or about to touch this one.
  void WakeNeighbours(const btRigidBody& body);

  // movingOnly leaves static and kinematic bodies out.
  std::optional<BulletHit> RayCast(glm::vec3 from, glm::vec3 to, bool movingOnly) const;
  std::optional<BulletHit> SphereCast(glm::vec3 from, glm::vec3 to, float radius, bool movingOnly) const;

 private:
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  CappedDynamicsWorld world_;
};

}  // namespace engine

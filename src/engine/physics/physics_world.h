#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/physics/body_desc.h"
#include "engine/physics/body_id.h"
#include "engine/physics/cast_hit.h"
#include "engine/physics/physics_settings.h"

namespace engine {

struct PhysicsState;

// Rigid bodies stepped at a fixed rate. One list of calls gives bit-identical results on every run of one build.
// Every call that takes a BodyId throws std::invalid_argument when that id is dead.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(PhysicsSettings settings = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Adds the frame's time and runs every fixed step now due; returns how many ran.
  int Step(double seconds);
  // Destroys every body and starts over as if newly made with the same settings (a changed gravity goes back).
  void Reset();

  const PhysicsSettings& Settings() const;
  glm::vec3 Gravity() const;
  void SetGravity(glm::vec3 gravity);

  BodyId CreateBody(const BodyDesc& desc);
  void DestroyBody(BodyId id);
  int BodyCount() const;
  // Distinct collision shapes in use: equal descriptions at equal scale count once.
  int ShapeCount() const;

  // Writing a dynamic body's pose teleports it; a kinematic body is carried there during the next step.
  BodyPose Pose(BodyId id) const;
  void SetPose(BodyId id, const BodyPose& pose);
  glm::vec3 Scale(BodyId id) const;
  void SetScale(BodyId id, glm::vec3 scale);

  bool ColliderEnabled(BodyId id) const;
  void SetColliderEnabled(BodyId id, bool enabled);
  bool Kinematic(BodyId id) const;
  void SetKinematic(BodyId id, bool kinematic);

  // Velocities of static and kinematic bodies read as the motion the world gives them; writes to them are ignored.
  glm::vec3 Velocity(BodyId id) const;
  void SetVelocity(BodyId id, glm::vec3 velocity);
  // Changes the velocity by delta whatever the body's mass.
  void AddVelocity(BodyId id, glm::vec3 delta);
  // A force or torque acting for one fixed step (call it once a fixed step to keep pushing); by the body's mass
  // and inertia.
  void AddForce(BodyId id, glm::vec3 force);
  void AddTorque(BodyId id, glm::vec3 torque);
  glm::vec3 AngularVelocity(BodyId id) const;
  void SetAngularVelocity(BodyId id, glm::vec3 radiansPerSecond);

  bool IsSleeping(BodyId id) const;
  std::uint64_t UserValue(BodyId id) const;
  void SetUserValue(BodyId id, std::uint64_t value);

  // The nearest enabled collider along the direction, within maxDistance.
  std::optional<CastHit> RayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                 CastTargets targets = CastTargets::All) const;
  std::optional<CastHit> SphereCast(glm::vec3 origin, glm::vec3 direction, float maxDistance, float radius,
                                    CastTargets targets = CastTargets::All) const;

 private:
  PhysicsSettings madeWith_;
  std::unique_ptr<PhysicsState> state_;
};

}  // namespace engine

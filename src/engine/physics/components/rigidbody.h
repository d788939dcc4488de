#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

class Collider;

// Makes the colliders of its object move under the physics world's forces. Kinematic bodies follow their
// transform instead; dynamic ones are teleported when code writes their transform.
class Rigidbody : public Component {
 public:
  static void Reflect(TypeInfo<Rigidbody>& type);

  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 velocity);
  // Changes the velocity by delta whatever the mass, as an instant push.
  void AddVelocityChange(glm::vec3 delta);
  // Pushes for one fixed step, by the body's mass (and inertia for a torque): call them from FixedUpdate.
  void AddForce(glm::vec3 force);
  void AddTorque(glm::vec3 torque);
  glm::vec3 AngularVelocity() const;
  void SetAngularVelocity(glm::vec3 radiansPerSecond);
  bool IsSleeping() const;

  float mass = 1.f;
  float linearDamping = 0.f;
  float angularDamping = 0.05f;

 private:
  Collider* BodyCollider() const;

  bool kinematic_ = false;
};

}  // namespace engine

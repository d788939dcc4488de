/*
 * Forwards velocity, force and sleep calls to the body of the collider on the same object, looked
 * up afresh on each call. Without a live body, pushes and velocity changes do nothing, velocities
 * read as zero and the rigidbody counts as asleep. Mass, damping and the kinematic flag are kept
 * here as plain values, which the collider reads when it creates the body.
 */
#include "engine/physics/components/rigidbody.h"

#include "engine/physics/components/collider.h"
#include "engine/physics/components/physics_scene.h"

namespace engine {

void Rigidbody::Reflect(TypeInfo<Rigidbody>& type) {
  type.Base<Component>()
      .Field("mass", &Rigidbody::mass)
      .Field("linearDamping", &Rigidbody::linearDamping)
      .Field("angularDamping", &Rigidbody::angularDamping)
      .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic);
}

Collider* Rigidbody::BodyCollider() const {
  Collider* collider = Owner().GetComponent<Collider>();
  // A collider can exist without a live body, for example before its first enable or after a world
  // reset, and the world throws on dead ids.
  return collider && collider->Body() ? collider : nullptr;
}

void Rigidbody::SetKinematic(bool kinematic) {
  // Stored even when there is no body yet, so that one created later starts in the chosen mode.
  kinematic_ = kinematic;
  if (Collider* collider = BodyCollider()) PhysicsScene::World().SetKinematic(collider->Body(), kinematic);
}

glm::vec3 Rigidbody::Velocity() const {
  Collider* collider = BodyCollider();
  return collider ? PhysicsScene::World().Velocity(collider->Body()) : glm::vec3(0);
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
  if (Collider* collider = BodyCollider()) PhysicsScene::World().SetVelocity(collider->Body(), velocity);
}

void Rigidbody::AddVelocityChange(glm::vec3 delta) {
  if (Collider* collider = BodyCollider()) PhysicsScene::World().AddVelocity(collider->Body(), delta);
}

void Rigidbody::AddForce(glm::vec3 force) {
  if (Collider* collider = BodyCollider()) PhysicsScene::World().AddForce(collider->Body(), force);
}

void Rigidbody::AddTorque(glm::vec3 torque) {
  if (Collider* collider = BodyCollider()) PhysicsScene::World().AddTorque(collider->Body(), torque);
}

glm::vec3 Rigidbody::AngularVelocity() const {
  Collider* collider = BodyCollider();
  return collider ? PhysicsScene::World().AngularVelocity(collider->Body()) : glm::vec3(0);
}

void Rigidbody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
  if (Collider* collider = BodyCollider()) PhysicsScene::World().SetAngularVelocity(collider->Body(), radiansPerSecond);
}

bool Rigidbody::IsSleeping() const {
  Collider* collider = BodyCollider();
  return !collider || PhysicsScene::World().IsSleeping(collider->Body());
}

}  // namespace engine

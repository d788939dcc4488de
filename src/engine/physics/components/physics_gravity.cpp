/*
 * Saves the world's gravity on enable before overwriting it, so disabling puts back whatever was
 * in force at that moment, even a value set by another component.
 */
#include "engine/physics/components/physics_gravity.h"

#include "engine/core/field_codec.h"
#include "engine/physics/components/physics_scene.h"

namespace engine {

void PhysicsGravity::Reflect(TypeInfo<PhysicsGravity>& type) {
  type.Base<Component>().Field("gravity", &PhysicsGravity::gravity);
}

void PhysicsGravity::OnEnable() {
  previous_ = PhysicsScene::World().Gravity();
  PhysicsScene::World().SetGravity(gravity);
}

void PhysicsGravity::OnDisable() { PhysicsScene::World().SetGravity(previous_); }

}  // namespace engine

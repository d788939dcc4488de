/*
 * Holds the one physics world, made on first use, and the list of enlisted colliders, both in a
 * static shared by the methods. A step pushes transforms changed since the last sync into the
 * world, simulates, then writes the poses of awake dynamic bodies back. Each collider's synced
 * transform version tells changes made by code from those the simulation wrote.
 */
#include "engine/physics/components/physics_scene.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/components/collider.h"
#include "engine/physics/components/rigidbody.h"

namespace engine {
namespace {

struct SceneBodies {
  std::unique_ptr<PhysicsWorld> world;
  std::vector<Collider*> colliders;
};

SceneBodies& Bodies() {
  static SceneBodies bodies;
  return bodies;
}

}  // namespace

PhysicsWorld& PhysicsScene::World() {
  auto& world = Bodies().world;
  if (!world) world = std::make_unique<PhysicsWorld>();
  return *world;
}

void PhysicsScene::Enlist(Collider& collider) { Bodies().colliders.push_back(&collider); }

void PhysicsScene::Unlist(Collider& collider) { std::erase(Bodies().colliders, &collider); }

void PhysicsScene::PushMovedTransforms() {
  PhysicsWorld& world = World();
  for (Collider* collider : Bodies().colliders) {
    SceneObject& owner = collider->Owner();
    // Equal versions mean the transform is unchanged since the last sync, so there is nothing to
    // send.
    if (owner.TransformVersion() == collider->syncedTransform_) continue;
    world.SetPose(collider->body_, {owner.Position(), owner.Rotation()});
    world.SetScale(collider->body_, owner.LossyScale());
    collider->syncedTransform_ = owner.TransformVersion();
  }
}

void PhysicsScene::PullMovingBodies() {
  PhysicsWorld& world = World();
  for (Collider* collider : Bodies().colliders) {
    Rigidbody* rigidbody = collider->AttachedRigidbody();
    // A sleeping body has not moved, so its object already has the right pose.
    if (!rigidbody || rigidbody->IsKinematic() || world.IsSleeping(collider->body_)) continue;
    BodyPose pose = world.Pose(collider->body_);
    SceneObject& owner = collider->Owner();
    owner.SetPosition(pose.position);
    owner.SetRotation(pose.rotation);
    // Marks the two writes above as synced; otherwise the next push would send this pose back as
    // if code had moved the object.
    collider->syncedTransform_ = owner.TransformVersion();
  }
}

void PhysicsScene::Step() {
  PushMovedTransforms();
  World().Step(time::kFixedDelta);
  PullMovingBodies();
}

void PhysicsScene::Reset() {
  // The colliders keep their ids, which test false after the reset, so a later DestroyBody on them
  // returns early.
  Bodies().colliders.clear();
  if (Bodies().world) Bodies().world->Reset();
}

std::optional<CastHit> PhysicsScene::SphereCast(glm::vec3 origin, glm::vec3 direction, float maxDistance, float radius,
                                                CastTargets targets) {
  return World().SphereCast(origin, direction, maxDistance, radius, targets);
}

std::optional<CastHit> PhysicsScene::RayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                             CastTargets targets) {
  return World().RayCast(origin, direction, maxDistance, targets);
}

}  // namespace engine

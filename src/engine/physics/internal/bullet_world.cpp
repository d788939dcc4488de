/*
 * Wraps a Bullet simulation: bodies go in under a role that sets their collision group and mask,
 * time advances one step at a time, and casts report the nearest hit. A hit carries the body's
 * user index, which is its slot in the store, and the fraction of the path covered. A caller that
 * moves or reshapes a sleeping body must call Refresh, or casts and neighbour searches go by its
 * old bounding box.
 */
#include "engine/physics/internal/bullet_world.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/one_sided_meshes.h"

namespace engine {
namespace {

// Collision groups: dynamic bodies touch everything enabled, fixed ones only dynamic ones, and casts see both.
constexpr int kDynamicGroup = 1 << 0;
constexpr int kFixedGroup = 1 << 1;
// Used by casts and not by bodies. Bullet lets two sides meet only when each one's mask contains
// the other's group.
constexpr int kCastGroup = 1 << 2;
constexpr int kDisabledGroup = 1 << 3;
constexpr int kCastMask = kDynamicGroup | kFixedGroup;

// How near another body must come to count as a neighbour.
constexpr float kNeighbourReach = 0.1f;

struct NeighbourWaker : btBroadphaseAabbCallback {
  const btCollisionObject* self = nullptr;

  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (object != self && !object->isStaticOrKinematicObject()) object->activate(true);
    return true;
  }
};

glm::vec3 UnitNormal(const btVector3& normal) {
  float length = normal.length();
  // A zero normal stays zero instead of being divided by its length and turning into NaN.
  return length > 0.f ? ToGlm(normal / length) : glm::vec3(0.f);
}

}  // namespace

BulletWorld::BulletWorld(const PhysicsSettings& settings)
    : dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_, settings.maxDepenetrationSpeed) {
  InstallOneSidedMeshes();
  world_.setGravity(ToBullet(settings.gravity));
  // Sleeping bodies keep their boxes; whoever moves one refreshes it.
  world_.setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() = default;

// With zero as the substep limit, Bullet takes one step of exactly this length instead of
// splitting it into fixed substeps.
void BulletWorld::StepOnce(float seconds) { world_.stepSimulation(seconds, 0, seconds); }

void BulletWorld::SetGravity(glm::vec3 gravity) { world_.setGravity(ToBullet(gravity)); }

void BulletWorld::Insert(btRigidBody& body, BodyRole role) {
  switch (role) {
    case BodyRole::Dynamic: world_.addRigidBody(&body, kDynamicGroup, kDynamicGroup | kFixedGroup | kCastGroup); break;
    case BodyRole::Fixed: world_.addRigidBody(&body, kFixedGroup, kDynamicGroup | kCastGroup); break;
    // The empty mask fails the two-way group test against everything, so the body stays in the
    // world but touches nothing and is missed by casts.
    case BodyRole::Disabled: world_.addRigidBody(&body, kDisabledGroup, 0); break;
  }
  world_.updateSingleAabb(&body);
}

void BulletWorld::Remove(btRigidBody& body) { world_.removeRigidBody(&body); }

void BulletWorld::Refresh(btRigidBody& body) { world_.updateSingleAabb(&body); }

void BulletWorld::WakeNeighbours(const btRigidBody& body) {
  btVector3 low;
  btVector3 high;
  body.getCollisionShape()->getAabb(body.getWorldTransform(), low, high);
  // Widens the search on every side: a box from 0 to 1 is searched from -0.1 to 1.1, so bodies
  // close by but not touching are woken too.
  btVector3 reach(kNeighbourReach, kNeighbourReach, kNeighbourReach);
  NeighbourWaker waker;
  waker.self = &body;
  broadphase_.aabbTest(low - reach, high + reach, waker);
}

std::optional<BulletHit> BulletWorld::RayCast(glm::vec3 from, glm::vec3 to, bool movingOnly) const {
  btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
  result.m_collisionFilterGroup = kCastGroup;
  result.m_collisionFilterMask = movingOnly ? kDynamicGroup : kCastMask;
  world_.rayTest(ToBullet(from), ToBullet(to), result);
  if (!result.hasHit()) return std::nullopt;
  return BulletHit{result.m_collisionObject->getUserIndex(), ToGlm(result.m_hitPointWorld),
                   UnitNormal(result.m_hitNormalWorld), result.m_closestHitFraction};
}

std::optional<BulletHit> BulletWorld::SphereCast(glm::vec3 from, glm::vec3 to, float radius, bool movingOnly) const {
  btSphereShape sphere(radius);
  btTransform start(btQuaternion::getIdentity(), ToBullet(from));
  btTransform end(btQuaternion::getIdentity(), ToBullet(to));
  btCollisionWorld::ClosestConvexResultCallback result(start.getOrigin(), end.getOrigin());
  result.m_collisionFilterGroup = kCastGroup;
  result.m_collisionFilterMask = movingOnly ? kDynamicGroup : kCastMask;
  world_.convexSweepTest(&sphere, start, end, result);
  if (!result.hasHit()) return std::nullopt;
  // The fraction is measured along the path of the sphere's centre, so 0.25 of a sweep 4 units
  // long means 1 unit travelled.
  return BulletHit{result.m_hitCollisionObject->getUserIndex(), ToGlm(result.m_hitPointWorld),
                   UnitNormal(result.m_hitNormalWorld), result.m_closestHitFraction};
}

}  // namespace engine

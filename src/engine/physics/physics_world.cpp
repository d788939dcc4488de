/*
 * Checks the caller's arguments, then keeps two things in step: the body records and the Bullet
 * world that simulates them. Time passed to Step is saved up and spent in fixed steps. Calls that
 * change a body's place, shape or role wake what it touches before the change and again after it,
 * so nothing stays asleep against a body that has gone or newly arrived. Velocity, force and
 * torque writes go through a shared test that can leave a sleeping body undisturbed.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cmath>
#include <stdexcept>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/one_sided_meshes.h"
#include "engine/physics/internal/physics_state.h"

namespace engine {
namespace {

// Leaves room for rounding when frame times add up to a whole number of steps.
constexpr double kStepTolerance = 1e-9;
// A pose write nearer than this to the current pose changes nothing, so writing back a pose just read wakes nothing.
constexpr float kPoseTolerance = 1e-5f;
// Continuous collision starts once a step moves a body by this share of its thinnest half-extent.
constexpr float kCcdMotionShare = 0.5f;
// The sphere swept for continuous collision, as a share of the thinnest half-extent.
constexpr float kCcdSphereShare = 0.8f;

bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The rotation need not have unit length, but one near zero has no direction to recover and is
// refused.
void CheckPose(const BodyPose& pose) {
  glm::quat q = pose.rotation;
  bool finite = IsFinite(pose.position) && std::isfinite(q.w) && IsFinite({q.x, q.y, q.z});
  if (!finite || glm::length(q) < 1e-6f) {
    throw std::invalid_argument("physics pose needs a finite position and rotation");
  }
}

void CheckDesc(const BodyDesc& desc) {
  CheckPose(desc.pose);
  if (!std::isfinite(desc.mass) || desc.mass < 0.f) throw std::invalid_argument("body mass must be 0 or more");
  if (std::holds_alternative<MeshShape>(desc.shape) && desc.mass != 0.f) {
    throw std::invalid_argument("a mesh body must have mass 0: meshes are static or kinematic");
  }
  for (float value : {desc.friction, desc.restitution, desc.linearDamping, desc.angularDamping}) {
    if (!std::isfinite(value) || value < 0.f) {
      throw std::invalid_argument("body friction, restitution and damping must be 0 or more");
    }
  }
}

void CheckCast(glm::vec3 origin, glm::vec3 direction, float maxDistance) {
  if (!IsFinite(origin) || !IsFinite(direction) || glm::length(direction) <= 0.f) {
    throw std::invalid_argument("a cast needs a finite origin and a direction");
  }
  if (!std::isfinite(maxDistance) || maxDistance <= 0.f) throw std::invalid_argument("a cast needs a distance above 0");
}

// Together with IsStatic this splits bodies into three kinds, kinematic being neither. A kinematic
// body may have a mass: it is kept in the record and makes the body dynamic once kinematic is
// turned off, while one of mass 0 turns static.
bool IsDynamic(const BodyRecord& record) { return record.mass > 0.f && !record.kinematic; }

bool IsStatic(const BodyRecord& record) { return record.mass == 0.f && !record.kinematic; }

// A disabled collider outranks the kind of motion, and kinematic bodies share the Fixed role with
// static ones.
BodyRole RoleOf(const BodyRecord& record) {
  if (!record.colliderEnabled) return BodyRole::Disabled;
  return IsDynamic(record) ? BodyRole::Dynamic : BodyRole::Fixed;
}

// Mass, inertia, motion flags and continuous collision follow the body's kind and shape.
void ApplyMotion(BodyRecord& record) {
  btRigidBody& body = *record.body;
  btCollisionShape& shape = *body.getCollisionShape();
  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (IsDynamic(record)) {
    btVector3 inertia;
    shape.calculateLocalInertia(record.mass, inertia);
    body.setMassProps(record.mass, inertia);
  } else {
    body.setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
  }
  // Kinematic bodies are kept out of the static class, so they can wake, carry their motion and fall asleep.
  if (record.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (IsStatic(record)) flags |= btCollisionObject::CF_STATIC_OBJECT;
  // Must follow setMassProps, which itself sets the static flag for a mass of 0 and would leave
  // kinematic bodies marked static.
  body.setCollisionFlags(flags);
  MarkOneSided(body, shape.isConcave());
  // setMassProps changes only the local inertia; this brings the world-space tensor, which
  // AddTorque reads, up to date.
  body.updateInertiaTensor();

  btTransform identity = btTransform::getIdentity();
  btVector3 low;
  btVector3 high;
  shape.getAabb(identity, low, high);
  btVector3 size = high - low;
  // A box measuring 1 by 0.2 by 1 has a thinnest half-extent of 0.1, so continuous collision
  // starts at 0.05 units a step (3 units a second at 60 steps) and sweeps a sphere of radius 0.08.
  // A threshold of 0 turns it off for bodies that aren't dynamic.
  float thinnest = 0.5f * std::min({size.x(), size.y(), size.z()});
  body.setCcdMotionThreshold(IsDynamic(record) ? kCcdMotionShare * thinnest : 0.f);
  body.setCcdSweptSphereRadius(kCcdSphereShare * thinnest);
}

float LargestPart(const btVector3& v) { return std::max({std::abs(v.x()), std::abs(v.y()), std::abs(v.z())}); }

// Compares rotation matrices rather than quaternions, as q and -q are the same rotation but differ
// in every part.
bool NearlyEqual(const btTransform& a, const btTransform& b) {
  if (LargestPart(a.getOrigin() - b.getOrigin()) > kPoseTolerance) return false;
  for (int row = 0; row < 3; ++row) {
    if (LargestPart(a.getBasis()[row] - b.getBasis()[row]) > kPoseTolerance) return false;
  }
  return true;
}

void WakeIfColliding(BulletWorld& bullet, const BodyRecord& record) {
  if (record.colliderEnabled) bullet.WakeNeighbours(*record.body);
}

// The role is read from the record and given to the world on insertion, so the record must be
// updated before this call.
void Reinsert(BulletWorld& bullet, BodyRecord& record) {
  bullet.Remove(*record.body);
  bullet.Insert(*record.body, RoleOf(record));
}

// A write that leaves a sleeping body's velocity nearly as it was is dropped, so a settled pile stays exactly still.
bool ChangesSleeper(const btRigidBody& body, const btVector3& from, const btVector3& to, float negligible) {
  return body.isActive() || (to - from).length() > negligible;
}

}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : madeWith_(settings) {
  // A step of 0 would never use up the pending time in Step.
  if (!std::isfinite(settings.stepSeconds) || settings.stepSeconds <= 0.0 || settings.maxStepsPerCall < 1) {
    throw std::invalid_argument("physics needs a step above 0 seconds and at least one step a call");
  }
  state_ = std::make_unique<PhysicsState>(settings);
}

PhysicsWorld::~PhysicsWorld() = default;

// Time too short for a step carries over to the next call. At 60 steps a second, two calls of
// 0.025 run one step and then two, as the 0.0083 left by the first is added to the second.
int PhysicsWorld::Step(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0) throw std::invalid_argument("physics time must go forward");
  PhysicsState& state = *state_;
  double step = state.settings.stepSeconds;
  state.pendingSeconds += seconds;
  int steps = 0;
  while (state.pendingSeconds >= step - kStepTolerance) {
    // Reached only when another step is still due after the limit. One call of a full second at
    // the default settings runs 20 steps and forgets the other 40, along with any fraction.
    if (steps == state.settings.maxStepsPerCall) {
      state.pendingSeconds = 0.0;
      break;
    }
    state.bullet->StepOnce(static_cast<float>(step));
    state.pendingSeconds -= step;
    ++steps;
  }
  return steps;
}

// The new state is built before the old one is freed, so a throw leaves the current world in
// place.
void PhysicsWorld::Reset() { state_ = std::make_unique<PhysicsState>(madeWith_); }

// The reference points into the state, so it must not be kept across a Reset.
const PhysicsSettings& PhysicsWorld::Settings() const { return state_->settings; }

glm::vec3 PhysicsWorld::Gravity() const { return state_->settings.gravity; }

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  if (!IsFinite(gravity)) throw std::invalid_argument("gravity must be finite");
  state_->settings.gravity = gravity;
  state_->bullet->SetGravity(gravity);
}

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
  CheckDesc(desc);
  PhysicsState& state = *state_;
  BodyRecord record;
  record.shape = state.shapes.Acquire(desc.shape, desc.scale);
  record.scale = desc.scale;
  record.mass = desc.mass;
  record.kinematic = desc.kinematic;
  record.colliderEnabled = desc.colliderEnabled;
  record.userValue = desc.userValue;
  // The mass of 0 is a placeholder that ApplyMotion replaces. With no motion state, the pose lives
  // only in the body's world transform, which Pose reads.
  btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, record.shape->shape);
  info.m_startWorldTransform = ToBullet(desc.pose);
  info.m_friction = desc.friction;
  info.m_restitution = desc.restitution;
  info.m_linearDamping = desc.linearDamping;
  info.m_angularDamping = desc.angularDamping;
  info.m_linearSleepingThreshold = state.settings.sleepLinearSpeed;
  info.m_angularSleepingThreshold = state.settings.sleepAngularSpeed;
  record.body = std::make_unique<btRigidBody>(info);
  ApplyMotion(record);
  // The reference and role are taken before the record is moved away. The reference stays good
  // because the move hands over the pointer, not the btRigidBody itself.
  btRigidBody& body = *record.body;
  BodyRole role = RoleOf(record);
  BodyId id = state.bodies.Add(std::move(record));
  state.bullet->Insert(body, role);
  return id;
}

// The order matters: neighbours are woken while the body is still in the world, the body leaves
// the world before it is freed, and the shape is released last because the body points to it.
void PhysicsWorld::DestroyBody(BodyId id) {
  PhysicsState& state = *state_;
  BodyRecord record = state.bodies.Remove(id);
  WakeIfColliding(*state.bullet, record);
  state.bullet->Remove(*record.body);
  record.body.reset();
  state.shapes.Release(record.shape);
}

int PhysicsWorld::BodyCount() const { return state_->bodies.Count(); }

int PhysicsWorld::ShapeCount() const { return state_->shapes.Count(); }

// Gives the pose as of the last fixed step or write; time still pending in Step is not blended in.
BodyPose PhysicsWorld::Pose(BodyId id) const { return ToPose(state_->bodies.Get(id).body->getWorldTransform()); }

void PhysicsWorld::SetPose(BodyId id, const BodyPose& pose) {
  CheckPose(pose);
  PhysicsState& state = *state_;
  BodyRecord& record = state.bodies.Get(id);
  btRigidBody& body = *record.body;
  btTransform transform = ToBullet(pose);
  // The test is against the current pose, so a slow drift written as absolute poses does take
  // effect once it adds up to more than the tolerance.
  if (NearlyEqual(transform, body.getWorldTransform())) return;
  // Wakes what rested on the body at its old place, which would otherwise hang there asleep. The
  // second wake, after Refresh, does the same at the new place. The body's velocity is left alone.
  WakeIfColliding(*state.bullet, record);
  body.setWorldTransform(transform);
  // A kinematic body keeps where it was a step ago, from which the world works out how it moved.
  if (!record.kinematic) body.setInterpolationWorldTransform(transform);
  if (!IsStatic(record)) body.activate(true);
  state.bullet->Refresh(body);
  WakeIfColliding(*state.bullet, record);
}

glm::vec3 PhysicsWorld::Scale(BodyId id) const { return state_->bodies.Get(id).scale; }

void PhysicsWorld::SetScale(BodyId id, glm::vec3 scale) {
  PhysicsState& state = *state_;
  BodyRecord& record = state.bodies.Get(id);
  if (scale == record.scale) return;
  SharedShape* previous = record.shape;
  // Taken before anything changes, so a bad scale throws with the body intact, and while the old
  // shape is still held, which keeps the family alive. Going from 2 to -2 on an axis gives back
  // the same shape with one more user, which the release below takes off again.
  SharedShape* shape = state.shapes.AcquireRescaled(*previous, scale);
  WakeIfColliding(*state.bullet, record);
  record.shape = shape;
  record.scale = scale;
  btRigidBody& body = *record.body;
  body.setCollisionShape(shape->shape);
  // The mass stays as it was, but inertia and the continuous collision limits are worked out again
  // from the new size.
  ApplyMotion(record);
  Reinsert(*state.bullet, record);
  // Only now has the body stopped pointing to the old shape, so it can be freed.
  state.shapes.Release(previous);
  if (!IsStatic(record)) body.activate(true);
  WakeIfColliding(*state.bullet, record);
}

bool PhysicsWorld::ColliderEnabled(BodyId id) const { return state_->bodies.Get(id).colliderEnabled; }

void PhysicsWorld::SetColliderEnabled(BodyId id, bool enabled) {
  PhysicsState& state = *state_;
  BodyRecord& record = state.bodies.Get(id);
  if (record.colliderEnabled == enabled) return;
  // Each of the two wakes reads the flag as it stands: turning the collider off wakes neighbours
  // here, turning it on wakes them in the call at the end.
  WakeIfColliding(*state.bullet, record);
  record.colliderEnabled = enabled;
  Reinsert(*state.bullet, record);
  if (!IsStatic(record)) record.body->activate(true);
  WakeIfColliding(*state.bullet, record);
}

bool PhysicsWorld::Kinematic(BodyId id) const { return state_->bodies.Get(id).kinematic; }

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
  PhysicsState& state = *state_;
  BodyRecord& record = state.bodies.Get(id);
  if (record.kinematic == kinematic) return;
  WakeIfColliding(*state.bullet, record);
  record.kinematic = kinematic;
  btRigidBody& body = *record.body;
  // Speed from the old kind of motion must not carry over, or a body released from kinematic
  // control would fly off with it.
  body.setLinearVelocity(btVector3(0.f, 0.f, 0.f));
  body.setAngularVelocity(btVector3(0.f, 0.f, 0.f));
  // The step before a kinematic body's first move starts from here.
  body.setInterpolationWorldTransform(body.getWorldTransform());
  ApplyMotion(record);
  Reinsert(*state.bullet, record);
  if (!IsStatic(record)) body.activate(true);
  WakeIfColliding(*state.bullet, record);
}

glm::vec3 PhysicsWorld::Velocity(BodyId id) const { return ToGlm(state_->bodies.Get(id).body->getLinearVelocity()); }

void PhysicsWorld::SetVelocity(BodyId id, glm::vec3 velocity) {
  if (!IsFinite(velocity)) throw std::invalid_argument("velocity must be finite");
  PhysicsState& state = *state_;
  BodyRecord& record = state.bodies.Get(id);
  if (!IsDynamic(record)) return;
  btRigidBody& body = *record.body;
  btVector3 target = ToBullet(velocity);
  // For an active body any write goes through; for a sleeping one the change must exceed
  // negligibleSpeed.
  if (!ChangesSleeper(body, body.getLinearVelocity(), target, state.settings.negligibleSpeed)) return;
  body.setLinearVelocity(target);
  if (!body.isActive()) body.activate(true);
}

// Each call is judged alone, so repeated small changes to a sleeping body don't add up: ten of
// 0.005 leave it asleep at the default limit of 0.01.
void PhysicsWorld::AddVelocity(BodyId id, glm::vec3 delta) { SetVelocity(id, Velocity(id) + delta); }

void PhysicsWorld::AddForce(BodyId id, glm::vec3 force) {
  if (!IsFinite(force)) throw std::invalid_argument("a force must be finite");
  const btRigidBody& body = *state_->bodies.Get(id).body;
  // Applies the force at once as a change of velocity, force / mass * step: 60 on a mass of 2 at
  // 60 steps a second adds 0.5. Static and kinematic bodies have an inverse mass of 0, so they get
  // no change.
  AddVelocity(id, force * static_cast<float>(body.getInvMass() * state_->settings.stepSeconds));
}

void PhysicsWorld::AddTorque(BodyId id, glm::vec3 torque) {
  if (!IsFinite(torque)) throw std::invalid_argument("a torque must be finite");
  const btRigidBody& body = *state_->bodies.Get(id).body;
  // The tensor is in world space and follows the body's shape, so the same torque spins a long
  // body faster about its long axis than across it.
  btVector3 change = body.getInvInertiaTensorWorld() * ToBullet(torque) * btScalar(state_->settings.stepSeconds);
  SetAngularVelocity(id, AngularVelocity(id) + ToGlm(change));
}

glm::vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
  return ToGlm(state_->bodies.Get(id).body->getAngularVelocity());
}

void PhysicsWorld::SetAngularVelocity(BodyId id, glm::vec3 radiansPerSecond) {
  if (!IsFinite(radiansPerSecond)) throw std::invalid_argument("angular velocity must be finite");
  PhysicsState& state = *state_;
  BodyRecord& record = state.bodies.Get(id);
  if (!IsDynamic(record)) return;
  btRigidBody& body = *record.body;
  btVector3 target = ToBullet(radiansPerSecond);
  // The same limit as for linear speed, here read as radians per second.
  if (!ChangesSleeper(body, body.getAngularVelocity(), target, state.settings.negligibleSpeed)) return;
  body.setAngularVelocity(target);
  if (!body.isActive()) body.activate(true);
}

// A static body always reads as asleep, whatever Bullet's own activation state says.
bool PhysicsWorld::IsSleeping(BodyId id) const {
  const BodyRecord& record = state_->bodies.Get(id);
  return IsStatic(record) || !record.body->isActive();
}

std::uint64_t PhysicsWorld::UserValue(BodyId id) const { return state_->bodies.Get(id).userValue; }

void PhysicsWorld::SetUserValue(BodyId id, std::uint64_t value) { state_->bodies.Get(id).userValue = value; }

std::optional<CastHit> PhysicsWorld::RayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                             CastTargets targets) const {
  CheckCast(origin, direction, maxDistance);
  // Only the direction counts, not its length. The end lies exactly maxDistance away, so the hit's
  // fraction turns back into a distance: 0.25 of a 20-unit cast is 5.
  glm::vec3 end = origin + glm::normalize(direction) * maxDistance;
  auto hit = state_->bullet->RayCast(origin, end, targets == CastTargets::Moving);
  if (!hit) return std::nullopt;
  BodyId body = state_->bodies.IdAt(hit->slot);
  return CastHit{body, UserValue(body), hit->point, hit->normal, hit->fraction * maxDistance};
}

std::optional<CastHit> PhysicsWorld::SphereCast(glm::vec3 origin, glm::vec3 direction, float maxDistance, float radius,
                                                CastTargets targets) const {
  CheckCast(origin, direction, maxDistance);
  if (!std::isfinite(radius) || radius <= 0.f) throw std::invalid_argument("a sphere cast needs a radius above 0");
  // This is the path of the sphere's centre, so the distance returned is how far the centre
  // travels, not how far away the touched point is.
  glm::vec3 end = origin + glm::normalize(direction) * maxDistance;
  auto hit = state_->bullet->SphereCast(origin, end, radius, targets == CastTargets::Moving);
  if (!hit) return std::nullopt;
  BodyId body = state_->bodies.IdAt(hit->slot);
  return CastHit{body, UserValue(body), hit->point, hit->normal, hit->fraction * maxDistance};
}

}  // namespace engine

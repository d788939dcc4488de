/*
 * Ties one physics body to the component's life: enabling creates the body or switches it back on,
 * disabling switches it off or destroys it, and destruction removes what is left. The body's
 * description is gathered from the owner's transform, the attached rigidbody and the derived
 * class's shape. Creation also enlists the collider with the physics scene, and destruction
 * unlists it.
 */
#include "engine/physics/components/collider.h"

#include "engine/physics/components/physics_scene.h"
#include "engine/physics/components/rigidbody.h"

namespace engine {
namespace {

// Index in the high half, generation in the low: index 2 with generation 3 gives
// 0x0000000200000003, which ColliderOfHit splits again.
std::uint64_t PackId(ObjectId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

}  // namespace

void Collider::Reflect(TypeInfo<Collider>& type) {
  type.Base<Component>().Field("friction", &Collider::friction).Field("restitution", &Collider::restitution);
}

void BoxCollider::Reflect(TypeInfo<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::size); }

void SphereCollider::Reflect(TypeInfo<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

Rigidbody* Collider::AttachedRigidbody() const {
  if (Rigidbody* known = rigidbody_.Get()) return known;
  Rigidbody* found = Owner().GetComponent<Rigidbody>();
  rigidbody_ = found;
  return found;
}

void Collider::CreateBody() {
  SceneObject& owner = Owner();
  Rigidbody* rigidbody = AttachedRigidbody();
  BodyDesc desc;
  desc.shape = Shape();
  desc.mass = rigidbody ? rigidbody->mass : 0.f;
  desc.pose = {owner.Position(), owner.Rotation()};
  desc.scale = owner.LossyScale();
  desc.kinematic = rigidbody && rigidbody->IsKinematic();
  desc.friction = friction;
  desc.restitution = restitution;
  if (rigidbody) {
    desc.linearDamping = rigidbody->linearDamping;
    desc.angularDamping = rigidbody->angularDamping;
  }
  desc.userValue = PackId(Id());
  body_ = PhysicsScene::World().CreateBody(desc);
  // Records the transform version the body was built from, so the next push skips it unless the
  // transform changes again.
  syncedTransform_ = owner.TransformVersion();
  PhysicsScene::Enlist(*this);
}

void Collider::DestroyBody() {
  // Also covers an id that died in a world reset, which the world would answer with an exception.
  if (!body_) return;
  PhysicsScene::World().DestroyBody(body_);
  body_ = {};
  PhysicsScene::Unlist(*this);
}

void Collider::OnEnable() {
  if (body_) {
    PhysicsScene::World().SetColliderEnabled(body_, true);
  } else {
    CreateBody();
  }
}

void Collider::OnDisable() {
  // A switched-off collider keeps its body; an object that left the scene takes it away.
  if (Owner().ActiveInHierarchy() && body_) {
    PhysicsScene::World().SetColliderEnabled(body_, false);
  } else {
    DestroyBody();
  }
}

void Collider::OnDestroy() { DestroyBody(); }

Collider* ColliderOfHit(std::uint64_t userValue) {
  ObjectId id{static_cast<std::uint32_t>(userValue >> 32), static_cast<std::uint32_t>(userValue)};
  return dynamic_cast<Collider*>(FindObject(id));
}

}  // namespace engine

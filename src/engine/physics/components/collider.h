#pragma once

#include <glm/glm.hpp>

#include <optional>

#include "engine/physics/body_desc.h"
#include "engine/physics/body_id.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

// Gives its object a body in the scene's physics world: static on its own, moving when the object also has a
// Rigidbody. Disabling the component switches the collider off; deactivating the object takes an enabled
// collider's body away.
class Collider : public Component {
 public:
  static void Reflect(TypeInfo<Collider>& type);

  BodyId Body() const { return body_; }
  Rigidbody* AttachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  virtual ShapeDesc Shape() const = 0;

 public:
  float friction = 0.5f;
  float restitution = 0.f;

 private:
  friend class PhysicsScene;
  void CreateBody();
  void DestroyBody();

  BodyId body_;
  std::uint64_t syncedTransform_ = 0;
  // The physics scene asks for the rigidbody on every step; a dead or missing one is looked up again.
  mutable Handle<Rigidbody> rigidbody_;
};

class BoxCollider : public Collider {
 public:
  static void Reflect(TypeInfo<BoxCollider>& type);
  glm::vec3 size{1.f};

 protected:
  ShapeDesc Shape() const override { return BoxShape{size * 0.5f}; }
};

class SphereCollider : public Collider {
 public:
  static void Reflect(TypeInfo<SphereCollider>& type);
  float radius = 0.5f;

 protected:
  ShapeDesc Shape() const override { return SphereShape{radius}; }
};

// The collider of a cast's hit, or null when the body belongs to nobody here.
Collider* ColliderOfHit(std::uint64_t userValue);

}  // namespace engine

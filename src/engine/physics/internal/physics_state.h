#pragma once

#include <memory>

#include "engine/physics/internal/body_store.h"
#include "engine/physics/internal/bullet_world.h"
#include "engine/physics/internal/shape_cache.h"
#include "engine/physics/physics_settings.h"

namespace engine {

// Everything a PhysicsWorld holds. The members are declared so that the simulation goes first, then the bodies it
// refers to, then the shapes they refer to.
struct PhysicsState {
  explicit PhysicsState(const PhysicsSettings& settings)
      : settings(settings), bullet(std::make_unique<BulletWorld>(settings)) {}

  PhysicsSettings settings;
  double pendingSeconds = 0.0;
  ShapeCache shapes;
  BodyStore bodies;
  std::unique_ptr<BulletWorld> bullet;
};

}  // namespace engine

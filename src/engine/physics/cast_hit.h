#pragma once

#include <glm/glm.hpp>

#include <cstdint>

#include "engine/physics/body_id.h"

namespace engine {

// What a cast can hit: every enabled collider, or only bodies that move (not static or kinematic ones).
enum class CastTargets { All, Moving };

struct CastHit {
  BodyId body;
  std::uint64_t userValue = 0;
  // Where the cast touches the body's surface, and the surface's outward normal there.
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};
  // How far the ray, or the sphere's centre, travelled before the touch.
  float distance = 0.f;
};

}  // namespace engine

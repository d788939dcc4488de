#pragma once

#include <glm/glm.hpp>

#include <optional>

#include "engine/physics/components/collider.h"
#include "engine/render/camera.h"

namespace orvix {

// Where a ray first enters one collider's shape, placed by its object's transform, within reach; none when it
// misses, starts inside, or the collider's kind has no shape known here. It ignores every other body, so an object
// can be followed through whatever lies in front of it.
std::optional<glm::vec3> RayHit(const engine::Collider& collider, const engine::Ray& ray, float reach);

// The nearest such hit over the object's own colliders that are switched on.
std::optional<glm::vec3> NearestRayHit(const engine::SceneObject& object, const engine::Ray& ray, float reach);

}  // namespace orvix

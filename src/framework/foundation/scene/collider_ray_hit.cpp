#include "framework/foundation/scene/collider_ray_hit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/scene_object.h"

namespace orvix {
namespace {

// Ray parameter of the entry into an axis-aligned box around the origin, by the slab method.
std::optional<float> EnterBox(glm::vec3 origin, glm::vec3 direction, glm::vec3 halfExtents) {
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0.f) {
      if (std::abs(origin[axis]) > halfExtents[axis]) return std::nullopt;
      continue;
    }
    float near = (-halfExtents[axis] - origin[axis]) / direction[axis];
    float far = (halfExtents[axis] - origin[axis]) / direction[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    exit = std::min(exit, far);
  }
  if (enter > exit || enter < 0.f) return std::nullopt;
  return enter;
}

// Ray parameter of the entry into a sphere around the origin.
std::optional<float> EnterSphere(glm::vec3 origin, glm::vec3 direction, float radius) {
  float a = glm::dot(direction, direction);
  float b = 2.f * glm::dot(origin, direction);
  float c = glm::dot(origin, origin) - radius * radius;
  float discriminant = b * b - 4.f * a * c;
  if (a == 0.f || discriminant < 0.f) return std::nullopt;
  float enter = (-b - std::sqrt(discriminant)) / (2.f * a);
  if (enter < 0.f) return std::nullopt;
  return enter;
}

}  // namespace

std::optional<glm::vec3> RayHit(const engine::Collider& collider, const engine::Ray& ray, float reach) {
  const engine::SceneObject& owner = collider.Owner();
  glm::vec3 direction = glm::normalize(ray.direction);
  // In the shape's own space the ray keeps its parameter, which stays the distance travelled in the world.
  glm::mat4 toLocal = owner.WorldToLocal();
  glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.f));
  glm::vec3 localDirection = glm::vec3(toLocal * glm::vec4(direction, 0.f));
  std::optional<float> enter;
  if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
    enter = EnterBox(origin, localDirection, box->size * 0.5f);
  } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
    enter = EnterSphere(origin, localDirection, sphere->radius);
  }
  if (!enter || *enter > reach) return std::nullopt;
  return ray.origin + direction * *enter;
}

std::optional<glm::vec3> NearestRayHit(const engine::SceneObject& object, const engine::Ray& ray, float reach) {
  std::optional<glm::vec3> nearest;
  if (!object.ActiveInHierarchy()) return nearest;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const engine::Collider* collider : object.GetComponents<engine::Collider>()) {
    if (!collider->Enabled()) continue;
    std::optional<glm::vec3> hit = RayHit(*collider, ray, reach);
    if (!hit) continue;
    float distance = glm::distance(ray.origin, *hit);
    if (distance < nearestDistance) {
      nearest = hit;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace orvix

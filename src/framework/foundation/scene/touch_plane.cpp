/*
 * Gives its owner a box collider on creation, switches it off, and later casts rays against that
 * same box by handing the collider straight to the free ray test.
 */
#include "framework/foundation/scene/touch_plane.h"

#include "engine/physics/components/collider.h"
#include "framework/foundation/scene/collider_ray_hit.h"

namespace orvix {

void TouchPlane::Reflect(engine::TypeInfo<TouchPlane>& type) { type.Base<engine::Component>(); }

void TouchPlane::OnCreate() {
  auto& slab = Owner().AddComponent<engine::BoxCollider>([](engine::BoxCollider& box) { box.size = kSlabSize; });
  slab.SetEnabled(false);
}

std::optional<glm::vec3> TouchPlane::RayHit(const engine::Ray& ray, float reach) const {
  const auto* slab = Owner().GetComponent<engine::BoxCollider>();
  // The collider is switched off on purpose, so the owner's active state decides here whether the
  // slab can be met.
  if (!slab || !Owner().ActiveInHierarchy()) return std::nullopt;
  // The qualifier picks the free function; a plain RayHit would find this member instead.
  return orvix::RayHit(*slab, ray, reach);
}

}  // namespace orvix

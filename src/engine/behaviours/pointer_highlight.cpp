#include "engine/behaviours/pointer_highlight.h"

#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/physics/components/collider.h"
#include "engine/physics/components/physics_scene.h"
#include "engine/scene_render/mesh_renderer.h"
#include "engine/scene_render/scene_camera.h"

namespace engine {

void PointerHighlight::Reflect(TypeInfo<PointerHighlight>& type) {
  type.Base<Component>()
      .Field("radius", &PointerHighlight::radius)
      .Field("maxDistance", &PointerHighlight::maxDistance);
}

void PointerHighlight::Update() {
  CanvasInput& input = CanvasSystem::Get().Input();
  SceneCamera* camera = SceneCamera::Main();
  if (!camera || input.IsPointerOverCanvas()) {
    Highlight(nullptr);
    return;
  }
  glm::vec2 screen = CanvasSystem::Get().ScreenSize();
  Ray ray = camera->ScreenPointToRay(screen, input.PointerPosition() - CanvasSystem::Get().ScreenOrigin());
  Highlight(FirstOutlineAlong(ray.origin, ray.direction));
}

// Walls and floors in the way are looked through: the cast goes on past anything that has no outline.
MeshOutline* PointerHighlight::FirstOutlineAlong(glm::vec3 origin, glm::vec3 direction) const {
  constexpr int kMostLookThroughs = 4;
  float travelled = 0;
  for (int i = 0; i < kMostLookThroughs && travelled < maxDistance; ++i) {
    auto hit = PhysicsScene::SphereCast(origin, direction, maxDistance - travelled, radius);
    if (!hit) return nullptr;
    Collider* collider = ColliderOfHit(hit->userValue);
    if (MeshOutline* outline = collider ? collider->Owner().GetComponent<MeshOutline>() : nullptr) return outline;
    float step = hit->distance + radius * 2 + 0.01f;
    origin += direction * step;
    travelled += step;
  }
  return nullptr;
}

void PointerHighlight::OnDisable() { Highlight(nullptr); }

SceneObject* PointerHighlight::Highlighted() const { return current_ ? &current_->Owner() : nullptr; }

void PointerHighlight::Highlight(MeshOutline* outline) {
  if (current_.Get() == outline) return;
  if (current_) current_->SetEnabled(false);
  current_ = outline;
  if (outline) outline->SetEnabled(true);
}

}  // namespace engine

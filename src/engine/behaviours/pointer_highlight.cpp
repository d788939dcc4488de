/*
 * Moves one outline highlight to whatever the pointer is over. Each Update picks a target,
 * possibly null, and passes it to Highlight, which alone switches outlines and remembers the
 * current one. Disabling the component clears it the same way.
 */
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
  // Clearing here matters: returning alone would leave the last outline lit while the pointer is
  // over the canvas.
  if (!camera || input.IsPointerOverCanvas()) {
    Highlight(nullptr);
    return;
  }
  glm::vec2 screen = CanvasSystem::Get().ScreenSize();
  // The screen's origin is subtracted so that the pointer is measured from the same corner as the
  // screen size.
  Ray ray = camera->ScreenPointToRay(screen, input.PointerPosition() - CanvasSystem::Get().ScreenOrigin());
  MeshOutline* outline = nullptr;
  // Walls and floors never take the highlight, so the cast looks past them.
  if (auto hit = PhysicsScene::SphereCast(ray.origin, ray.direction, maxDistance, radius, CastTargets::Moving)) {
    if (Collider* collider = ColliderOfHit(hit->userValue)) outline = collider->Owner().GetComponent<MeshOutline>();
  }
  Highlight(outline);
}

void PointerHighlight::OnDisable() { Highlight(nullptr); }

SceneObject* PointerHighlight::Highlighted() const { return current_ ? &current_->Owner() : nullptr; }

void PointerHighlight::Highlight(MeshOutline* outline) {
  // With an unchanged target nothing is touched, so an outline that other code switches off stays
  // off until the target changes.
  if (current_.Get() == outline) return;
  if (current_) current_->SetEnabled(false);
  current_ = outline;
  if (outline) outline->SetEnabled(true);
}

}  // namespace engine

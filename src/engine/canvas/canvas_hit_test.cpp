/*
 * Finds the object under a point by searching against the drawing order, so the first hit is the
 * topmost one. Canvases go from last to first, children from last to first, and an object's own
 * graphics come after its children, which are drawn over them.
 */
#include "engine/canvas/canvas_hit_test.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform.h"

namespace engine {
namespace {

bool ScaledAway(const SceneObject& object) {
  glm::vec3 scale = object.LocalScale();
  return std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f;
}

bool BlocksAfterGroups(const SceneObject& object, bool blocks) {
  for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->Enabled()) continue;
    blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
  }
  return blocks;
}

// The point is taken into the object's local space, so a turned mask is tested by its own
// rectangle and not by its bounds.
bool OutsideMasks(const SceneObject& object, glm::vec2 point) {
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return false;
  for (const auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    if (!dynamic_cast<Mask*>(component.get()) && !dynamic_cast<RectMask*>(component.get())) continue;
    if (!rect->Rect().Contains(rect->CanvasToLocal(point))) return true;
  }
  return false;
}

SceneObject* HitObject(SceneObject& object, glm::vec2 point, bool blocks) {
  if (!object.ActiveSelf() || object.IsDestroying() || ScaledAway(object)) return nullptr;
  if (OutsideMasks(object, point)) return nullptr;
  blocks = BlocksAfterGroups(object, blocks);
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    if (SceneObject* hit = HitObject(object.Child(i), point, blocks)) return hit;
  }
  // Tested only after the children, because a group further down that ignores its parents can
  // block again.
  if (!blocks) return nullptr;
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (graphic->Enabled() && graphic->raycastTarget && graphic->ContainsPoint(point)) return &object;
  }
  return nullptr;
}

}  // namespace

SceneObject* CanvasHitTest(glm::vec2 screenPoint) {
  std::vector<Canvas*> canvases = CanvasSystem::Get().SortedCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* canvas = *it;
    // Each canvas has its own units, so the window point is converted for each one.
    if (SceneObject* hit = HitObject(canvas->Owner(), canvas->ScreenToCanvas(screenPoint), true)) return hit;
  }
  return nullptr;
}

}  // namespace engine

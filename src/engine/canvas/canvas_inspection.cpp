/*
 * Reports which canvas objects show on screen and whether a tap would reach them.
 * ListVisibleCanvasObjects walks the tree of each sorted canvas, passing group alpha and the clip
 * box downwards, while VisiblePart climbs from one object through its parents to get its clipped
 * box. TapPointOf turns the centre of that box into window pixels, and IsTappable runs the canvas
 * hit test there, so both depend on layout having already placed the rectangles.
 */
#include "engine/canvas/canvas_inspection.h"

#include <cmath>
#include <optional>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_handlers.h"
#include "engine/canvas/canvas_hit_test.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"

namespace engine {
namespace {

bool Clips(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    if (dynamic_cast<Mask*>(component.get()) || dynamic_cast<RectMask*>(component.get())) return true;
  }
  return false;
}

// Depth scale is ignored: an object flattened in x or y covers no area, whatever its z.
bool ScaledAway(const SceneObject& object) {
  glm::vec3 scale = object.LocalScale();
  return std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f;
}

bool HasArea(const CanvasRect& rect) { return rect.size.x > 0 && rect.size.y > 0; }

// The part of the object inside its masks and its canvas, in canvas units.
std::optional<CanvasRect> VisiblePart(const SceneObject& object) {
  auto* rect = object.GetComponent<RectTransform>();
  Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
  if (!rect || !canvas || !object.ActiveInHierarchy()) return std::nullopt;
  CanvasRect visible = Intersect(rect->WorldRect(), {{0, 0}, canvas->Size()});
  // Only masks on ancestors narrow the result; a mask on the object itself is not consulted.
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (ScaledAway(*above)) return std::nullopt;
    auto* aboveRect = above->GetComponent<RectTransform>();
    if (aboveRect && Clips(*above)) visible = Intersect(visible, aboveRect->WorldRect());
  }
  if (ScaledAway(object) || !HasArea(visible)) return std::nullopt;
  return visible;
}

std::string TextOf(const SceneObject& object) {
  if (auto* field = object.GetComponent<TextField>()) return field->GetText();
  // A switched-off text (a placeholder behind typed text) shows nothing.
  if (auto* text = object.GetComponent<Text>(); text && text->Enabled()) return text->GetText();
  return {};
}

// Alpha and clip are passed by value, so what one child changes never reaches its siblings.
void ListObjects(SceneObject& object, float alpha, std::optional<CanvasRect> clip, std::vector<CanvasObjectInfo>& out) {
  if (!object.ActiveSelf() || object.IsDestroying() || ScaledAway(object)) return;
  for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    // Nested groups multiply, so 0.5 inside 0.5 gives 0.25; a group that ignores its parents
    // replaces the running value instead.
    if (group->Enabled()) alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
  }
  if (alpha <= 0) return;
  if (auto* rect = object.GetComponent<RectTransform>()) {
    CanvasRect box = rect->WorldRect();
    CanvasRect shown = clip ? Intersect(box, *clip) : box;
    // The clipped box only decides whether to list the object; the entry carries the full,
    // unclipped box.
    if (HasArea(shown)) out.push_back({object.Path(), box, TextOf(object), IsTappable(object)});
    if (Clips(object)) clip = clip ? Intersect(*clip, box) : box;
  }
  // Children are visited even when their parent has no visible area, since they may lie outside
  // its rectangle.
  for (int i = 0; i < object.ChildCount(); ++i) ListObjects(object.Child(i), alpha, clip, out);
}

}  // namespace

// On false, screenPoint is left as it was.
bool TapPointOf(const SceneObject& object, glm::vec2& screenPoint) {
  std::optional<CanvasRect> visible = VisiblePart(object);
  if (!visible) return false;
  screenPoint = object.GetComponent<RectTransform>()->RootCanvas()->CanvasToScreen(visible->Center());
  return true;
}

bool IsTappable(const SceneObject& object) {
  glm::vec2 point;
  if (!TapPointOf(object, point)) return false;
  SceneObject* hit = CanvasHitTest(point);
  // The hit may be a descendant, such as a label on a button, so the climb from it must meet this
  // object.
  const SceneObject* at = hit;
  while (at && at != &object) at = at->Parent();
  if (!at) return false;
  // The handler search starts at the hit, not at the object, so the handler may sit below, on or
  // above the object. Press handlers count only when no click handler is found.
  SceneObject* handler = FindHandlerUp<ClickHandler>(hit);
  if (!handler) handler = FindHandlerUp<PressHandler>(hit);
  if (!handler) return false;
  // A control that is not interactable hears the tap and does nothing with it.
  const Selectable* control = handler->GetComponent<Selectable>();
  return !control || control->IsInteractable();
}

std::vector<CanvasObjectInfo> ListVisibleCanvasObjects() {
  std::vector<CanvasObjectInfo> objects;
  for (Canvas* canvas : CanvasSystem::Get().SortedCanvases()) {
    ListObjects(canvas->Owner(), 1, CanvasRect{{0, 0}, canvas->Size()}, objects);
  }
  return objects;
}

}  // namespace engine

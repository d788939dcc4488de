#include "framework/tutorial/widgets/rect_placement.h"

#include "engine/canvas/rect_transform.h"

namespace orvix {

void PlaceAtWorld(engine::RectTransform& rect, glm::vec3 world) {
  engine::SceneObject* parent = rect.Owner().Parent();
  glm::vec2 local = parent ? glm::vec2(parent->InverseTransformPoint(world)) : glm::vec2(world);
  engine::RectTransform* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
  engine::CanvasRect area = parentRect ? parentRect->Rect() : engine::CanvasRect{};
  // The point of the parent's rectangle the anchored position counts from, as the rectangle itself reckons it.
  glm::vec2 span = area.size * (rect.AnchorMax() - rect.AnchorMin());
  glm::vec2 reference = area.min + area.size * rect.AnchorMin() + span * rect.Pivot();
  rect.SetAnchoredPosition(local - reference);
}

void SetRectSize(engine::RectTransform& rect, glm::vec2 size) {
  rect.SetSizeWithCurrentAnchors(0, size.x);
  rect.SetSizeWithCurrentAnchors(1, size.y);
}

}  // namespace orvix

/*
 * Stretches an element beyond its safe-area panel to cover the margins the panel leaves free.
 * OnCreate settles which panel to follow, Start subscribes to its onApplied, and Apply works out
 * the full area from the panel's size and anchors. The two offset helpers then move one corner of
 * the element while holding the opposite one.
 */
#include "framework/startup/safe_area/invert_safe_area.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "framework/startup/safe_area/safe_area.h"

namespace orvix {
namespace {

// The rectangle keeps anchored position and size delta; its corners' offsets from the anchors follow from them.
void SetOffsetMin(engine::RectTransform& rect, glm::vec2 offsetMin) {
  glm::vec2 pivot = rect.Pivot();
  // Holds the far corner. With pivot 0.5, position 0 and size delta 0, an offsetMin of -100 gives
  // size 100 and position -50, so offsetMax stays 0.
  glm::vec2 offsetMax = rect.AnchoredPosition() + rect.SizeDelta() * (glm::vec2(1) - pivot);
  glm::vec2 size = offsetMax - offsetMin;
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offsetMin + size * pivot);
}

void SetOffsetMax(engine::RectTransform& rect, glm::vec2 offsetMax) {
  glm::vec2 pivot = rect.Pivot();
  glm::vec2 offsetMin = rect.AnchoredPosition() - rect.SizeDelta() * pivot;
  glm::vec2 size = offsetMax - offsetMin;
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offsetMin + size * pivot);
}

SafeArea* FindInParents(const engine::SceneObject& object) {
  // The search starts at the parent, so a SafeArea on the object itself is not considered; the
  // nearest ancestor wins.
  for (engine::SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) {
    if (auto* panel = parent->GetComponent<SafeArea>()) return panel;
  }
  return nullptr;
}

}  // namespace

void InvertSafeArea::Reflect(engine::TypeInfo<InvertSafeArea>& type) {
  type.Base<engine::Component>()
      .Field("useNormal", &InvertSafeArea::useNormal)
      .Field("ParentSafeArea", &InvertSafeArea::ParentSafeArea)
      .Method("Apply", &InvertSafeArea::Apply);
}

engine::RectTransform* InvertSafeArea::GetRectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

void InvertSafeArea::OnCreate() {
  // A panel set in the authored data takes precedence over the search.
  if (!ParentSafeArea) ParentSafeArea = FindInParents(Owner());
}

void InvertSafeArea::Start() {
  SafeArea* parent = ParentSafeArea.Get();
  if (!parent) return;
  parent->onApplied.Add([this] { Apply(); }, this);
  // Covers a safe area applied before this subscription; later changes arrive through onApplied.
  Apply();
}

void InvertSafeArea::Apply() {
  SafeArea* parent = ParentSafeArea.Get();
  engine::RectTransform* element = GetRectTransform();
  engine::RectTransform* panel = parent ? parent->Panel() : nullptr;
  if (!panel || !element) return;
  glm::vec2 size = panel->Size();
  glm::vec2 anchorMin = panel->AnchorMin();
  glm::vec2 anchorMax = panel->AnchorMax();
  glm::vec2 span = anchorMax - anchorMin;
  // A panel squeezed to nothing along an axis says nothing about the area around it.
  if (span.x <= 0 || span.y <= 0) return;
  // Takes the panel's size as coming from its anchors alone. A height of 1800 between anchors 0.05
  // and 0.95 gives 1800 / 0.9 = 2000, so the offsets below become -100 at the bottom and 100 at
  // the top.
  glm::vec2 full = size / span;
  // Full-stretch anchors make the offsets count from the parent's own corners.
  if (useNormal) element->SetAnchors({0, 0}, {1, 1});
  if (parent->applyBottom) SetOffsetMin(*element, -full * anchorMin);
  if (parent->applyTop) SetOffsetMax(*element, full * (glm::vec2(1) - anchorMax));
  if (!useNormal) {
    glm::vec2 sizeDelta = element->SizeDelta();
    element->SetSizeDelta({sizeDelta.x + element->Size().y, sizeDelta.y});
  }
}

}  // namespace orvix

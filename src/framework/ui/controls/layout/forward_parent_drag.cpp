/*
 * Decides once per gesture, at its beginning, whether a drag stays with the control or goes to an
 * enclosing one. OnInitializePotentialDrag finds the enclosing control and clears the last
 * decision, OnBeginDrag sets routeToParent_, and OnDrag and OnEndDrag pass events on only while it
 * is set.
 */
#include "framework/ui/controls/layout/forward_parent_drag.h"

#include <cmath>

namespace orvix {

ForwardParentDrag::ForwardParentDrag(engine::SceneObject& transform) : transform(transform) {}

void ForwardParentDrag::FindAndStoreNestedParent() {
  ParentInitializePotentialDragHandler.Reset();
  ParentDragHandler.Reset();
  engine::SceneObject* self = transform.Get();
  for (engine::SceneObject* above = self ? self->Parent() : nullptr; above; above = above->Parent()) {
    auto* potential = above->GetComponent<engine::PotentialDragHandler>();
    // Both interfaces must be on the same component; an ancestor whose potential-drag handler
    // takes no drags is passed over.
    if (potential && dynamic_cast<engine::DragHandler*>(potential)) {
      auto* component = dynamic_cast<engine::Component*>(potential);
      ParentInitializePotentialDragHandler = component;
      ParentDragHandler = component;
      break;
    }
  }
  // Set even when nothing was found, so the climb is not repeated for each gesture. After the
  // object moves to another parent, FindAndStoreNestedParent must be called again.
  cachedParent = true;
}

engine::DragHandler* ForwardParentDrag::Parent() const {
  return dynamic_cast<engine::DragHandler*>(ParentDragHandler.Get());
}

void ForwardParentDrag::RouteDragToParent(engine::PointerEvent& event) {
  routeToParent_ = true;
  event.HandDragToAncestor();
}

void ForwardParentDrag::OnInitializePotentialDrag(engine::PointerEvent& event) {
  if (!cachedParent) FindAndStoreNestedParent();
  // A new gesture: a drag handed over earlier has ended at the enclosing control, which heard its end.
  routeToParent_ = false;
  auto* parent = dynamic_cast<engine::PotentialDragHandler*>(ParentInitializePotentialDragHandler.Get());
  if (parent) parent->OnPotentialDrag(event);
}

void ForwardParentDrag::OnBeginDrag(engine::PointerEvent& event) {
  float dx = std::abs(event.delta.x);
  float dy = std::abs(event.delta.y);
  // With only horizontal drags kept, a first move of (3, 8) is handed over and (8, 3) is kept. A
  // tie such as (5, 5) is kept, since both comparisons are strict.
  if ((!horizontal_ && dx > dy) || (!vertical_ && dx < dy)) {
    RouteDragToParent(event);
  } else {
    routeToParent_ = false;
  }
}

void ForwardParentDrag::OnDrag(engine::PointerEvent& event) {
  if (!routeToParent_) return;
  if (engine::DragHandler* parent = Parent()) parent->OnDrag(event);
}

void ForwardParentDrag::OnEndDrag(engine::PointerEvent& event) {
  if (!routeToParent_) return;
  if (engine::DragHandler* parent = Parent()) parent->OnEndDrag(event);
  routeToParent_ = false;
}

}  // namespace orvix

/*
 * Splits drag events between the scroll view and its forwarder. The forwarder sees the beginning
 * of a drag first, and its RouteToParent answer then decides who handles the rest.
 */
#include "framework/ui/controls/layout/nested_scroll_view.h"

namespace orvix {

void NestedScrollView::Reflect(engine::TypeInfo<NestedScrollView>& type) { type.Base<engine::ScrollView>(); }

void NestedScrollView::OnCreate() {
  engine::ScrollView::OnCreate();
  // The forwarder decides which drags are handed over; the scroll view's own hand-off would decide again.
  handOffCrossAxisDrags = false;
  forwardDrag = std::make_unique<ForwardParentDrag>(Owner());
  // The axes are copied once here; a later change to horizontal or vertical does not reach the
  // forwarder.
  forwardDrag->SetHorizontal(horizontal);
  forwardDrag->SetVertical(vertical);
}

void NestedScrollView::OnPotentialDrag(engine::PointerEvent& event) {
  // Both sides hear a potential drag, because its direction is not known until it begins.
  forwardDrag->OnInitializePotentialDrag(event);
  engine::ScrollView::OnPotentialDrag(event);
}

void NestedScrollView::OnBeginDrag(engine::PointerEvent& event) {
  forwardDrag->OnBeginDrag(event);
  // Read only after the forwarder has decided, so a drag handed over never starts a scroll here.
  if (!forwardDrag->RouteToParent()) engine::ScrollView::OnBeginDrag(event);
}

void NestedScrollView::OnDrag(engine::PointerEvent& event) {
  if (forwardDrag->RouteToParent()) {
    forwardDrag->OnDrag(event);
  } else {
    engine::ScrollView::OnDrag(event);
  }
}

void NestedScrollView::OnEndDrag(engine::PointerEvent& event) {
  if (forwardDrag->RouteToParent()) {
    forwardDrag->OnEndDrag(event);
  } else {
    engine::ScrollView::OnEndDrag(event);
  }
}

}  // namespace orvix

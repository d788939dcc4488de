#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace orvix {

// Lets a control keep the drags along its own axes and hand the others to the nearest enclosing control that
// takes drags. A drag is handed over when it begins across the control's axes; the canvas input then sends the
// rest of that gesture to the enclosing control.
class ForwardParentDrag {
 public:
  explicit ForwardParentDrag(engine::SceneObject& transform);
  virtual ~ForwardParentDrag() = default;

  // The running drag belongs to the enclosing control.
  bool RouteToParent() const { return routeToParent_; }
  void SetRouteToParent(bool route) { routeToParent_ = route; }
  // The drags this control keeps.
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }

  // Looks up the nearest ancestor with a component that takes both potential drags and drags.
  void FindAndStoreNestedParent();
  // From inside a drag handler's begin or drag: the rest of the gesture goes to the enclosing control.
  void RouteDragToParent(engine::PointerEvent& event);

  virtual void OnInitializePotentialDrag(engine::PointerEvent& event);
  virtual void OnBeginDrag(engine::PointerEvent& event);
  virtual void OnDrag(engine::PointerEvent& event);
  virtual void OnEndDrag(engine::PointerEvent& event);

  // The enclosing control's handlers: one component, seen as a potential-drag handler and as a drag handler
  // (begin, drag and end).
  engine::Handle<engine::Component> ParentInitializePotentialDragHandler;
  engine::Handle<engine::Component> ParentDragHandler;
  bool cachedParent = false;
  engine::Handle<engine::SceneObject> transform;

 private:
  engine::DragHandler* Parent() const;

  bool routeToParent_ = false;
  bool horizontal_ = true;
  bool vertical_ = false;
};

}  // namespace orvix

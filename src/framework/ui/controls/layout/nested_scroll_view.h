#pragma once

#include <memory>

#include "engine/canvas/scroll_view.h"
#include "framework/ui/controls/layout/forward_parent_drag.h"

namespace orvix {

// A scroll view that keeps the drags along the axes it scrolls and hands the others to the nearest enclosing
// control that takes drags, so a horizontal list can sit inside a vertical one.
class NestedScrollView : public engine::ScrollView {
 public:
  static void Reflect(engine::TypeInfo<NestedScrollView>& type);

  void OnCreate() override;
  void OnPotentialDrag(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;

  std::unique_ptr<ForwardParentDrag> forwardDrag;
};

}  // namespace orvix

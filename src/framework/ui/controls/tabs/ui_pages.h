#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/canvas/pointer_event.h"
#include "framework/ui/controls/layout/forward_parent_drag.h"
#include "framework/ui/controls/tabs/ui_tab.h"

namespace orvix {

// A tab bar whose contents are pages side by side: a horizontal drag moves them, and on release they slide to the
// neighbouring page or snap back; focusing another tab slides too. Drags that begin mostly vertical, or that push
// past the first or the last reachable page, go to the enclosing control that takes drags.
class UIPages : public UITab, public engine::PotentialDragHandler, public engine::DragHandler {
 public:
  static void Reflect(engine::TypeInfo<UIPages>& type);

  using UITab::FocusTab;

  // Pages reachable by swiping: indices 0 to VisiblePage() - 1.
  int VisiblePage() const { return visiblePage; }
  void SetVisiblePage(int count);
  bool IsSliding() const { return smoothMoving; }

  void Start() override;
  void AddTab(UITabItem* tabItem, UITabContent* tabContent) override;
  void UpdateListTab() override;
  void FocusTab(UITabItem* tabItem) override;
  void SetFocusTab(UITabItem* tabItem) override;

  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnPotentialDrag(engine::PointerEvent& event) override;

  // The share of a page's width the pointer must travel for a release to change the page.
  float dragThreshold = 0.2f;
  // The pages follow 1 - dragDamp of the pointer's movement.
  float dragDamp = 0.5f;
  bool dragEnabled = true;
  bool playAnimation = true;
  // Slides run on real time.
  bool ignoreTimescale = true;
  std::unique_ptr<ForwardParentDrag> forwardParentDrag;
  glm::vec2 lastPosition{0, 0};
  glm::vec2 rootPosition{0, 0};
  float pageSize = 0;
  bool isOutBound = false;
  bool smoothMoving = false;
  bool skipDrag = false;
  std::vector<engine::Handle<UITabContent>> visibleTabContents;
  // When a page change is complete.
  engine::WiredEvent<UITabItem*> onPageChanged;
  // When an animated page change starts.
  engine::WiredEvent<UITabItem*> onPageWillChange;
  int visiblePage = 0;

 private:
  void ResetCurrentPage();
  void MakeForwarder();
  // Puts the page count steps to the left (count > 0) or right of the current one beside it, and shows it.
  void PlaceNeighbour(int count);
  void SlideToPage(int step, glm::vec2 displacement);
  void FinishSlide();
  void SnapBack(glm::vec2 offset);
  void FinishSnapBack();
  void MovePages(float dx);
  bool IsOutOfBound(float dx);
  void TweenPages(glm::vec2 displacement);
  // A point of the window in the space the pages move in.
  glm::vec2 PointerLocal(glm::vec2 screenPoint);
  engine::RectTransform* CurrentPage();
  bool Contains(const std::vector<engine::Handle<UITabContent>>& pages, const UITabContent* page) const;
};

}  // namespace orvix

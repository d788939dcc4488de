/*
 * Slides tab contents sideways, either on a tab choice or by dragging. Both ways gather the pages
 * on screen in visibleTabContents, place the incoming page beside the current one and move them
 * together. While a slide or snap-back runs, smoothMoving holds off new focus requests and drags;
 * the delayed finish call hides the pages left behind and clears it. Drags need the forwarder that
 * Start or UpdateListTab makes, which also decides whether a drag belongs to a parent.
 */
#include "framework/ui/controls/tabs/ui_pages.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"

namespace orvix {

void UIPages::Reflect(engine::TypeInfo<UIPages>& type) {
  type.Base<UITab>()
      .Field("dragThreshold", &UIPages::dragThreshold)
      .Field("dragDamp", &UIPages::dragDamp)
      .Field("dragEnabled", &UIPages::dragEnabled)
      .Field("playAnimation", &UIPages::playAnimation)
      .Field("ignoreTimescale", &UIPages::ignoreTimescale)
      .Field("onPageChanged", &UIPages::onPageChanged)
      .Field("onPageWillChange", &UIPages::onPageWillChange);
}

// Limits paging to the first count tabs: with 5 tabs, 8 becomes 5 and -1 becomes 0. Start, AddTab
// and UpdateListTab set it back to all tabs, so a limit must be set again after them.
void UIPages::SetVisiblePage(int count) { visiblePage = std::clamp(count, 0, static_cast<int>(TabItems().size())); }

void UIPages::Start() {
  UITab::Start();
  ResetCurrentPage();
  MakeForwarder();
  visiblePage = static_cast<int>(TabItems().size());
}

void UIPages::AddTab(UITabItem* tabItem, UITabContent* tabContent) {
  UITab::AddTab(tabItem, tabContent);
  visiblePage = static_cast<int>(TabItems().size());
}

void UIPages::UpdateListTab() {
  UITab::UpdateListTab();
  // The position and the forwarder are renewed only when a page is current; the page limit is
  // reset in either case.
  if (CurrTabContent()) {
    ResetCurrentPage();
    MakeForwarder();
  }
  visiblePage = static_cast<int>(TabItems().size());
}

void UIPages::ResetCurrentPage() {
  UITabContent* content = CurrTabContent();
  if (!content) return;
  content->GetRectTransform().SetAnchoredPosition({0, 0});
  content->Show(true);
  StartCursorGlide(CurrTabItem());
}

// Replaces any earlier forwarder. Until the first one exists, the drag handlers do nothing.
void UIPages::MakeForwarder() {
  forwardParentDrag = std::make_unique<ForwardParentDrag>(Owner());
  forwardParentDrag->SetHorizontal(true);
  forwardParentDrag->SetVertical(false);
}

engine::RectTransform* UIPages::CurrentPage() {
  UITabContent* content = CurrTabContent();
  return content ? &content->GetRectTransform() : nullptr;
}

bool UIPages::Contains(const std::vector<engine::Handle<UITabContent>>& pages, const UITabContent* page) const {
  return std::any_of(pages.begin(), pages.end(), [page](const auto& shown) { return shown.Get() == page; });
}

// In the animated case only the selection changes here and the pages are left alone; otherwise the
// base class does the whole switch.
void UIPages::SetFocusTab(UITabItem* tabItem) {
  if (!playAnimation || !CurrTabContent()) {
    UITab::SetFocusTab(tabItem);
    return;
  }
  if (!tabItem) return;
  // The slide shows, hides and moves the pages.
  if (UITabItem* current = CurrTabItem()) current->SetSelected(false);
  SelectItem(tabItem);
  onTabSelected.Raise(tabItem);
}

void UIPages::FocusTab(UITabItem* tabItem) {
  // A request during a slide or snap-back is dropped, not queued.
  if (smoothMoving) return;
  bool animated = playAnimation && CurrTabContent();
  if (!tabItem && animated) return;
  int index = IndexOf(tabItem);
  if (tabItem && index == CurrTabIndex()) return;
  if (!animated) {
    SetFocusTab(tabItem);
    // Without animation the change is announced at once; a slide announces it in FinishSlide.
    onPageChanged.Raise(tabItem);
    return;
  }
  pageSize = CurrentPage()->Size().x;
  visibleTabContents = {CurrTabContent()};
  // A far page comes in right beside the current one, so a slide always covers one page width.
  PlaceNeighbour(CurrTabIndex() - index);
  // Going to a later tab moves the pages left, to an earlier one right. From tab 1 to tab 4 with
  // 800 wide pages, the step is 3 and the displacement -800.
  SlideToPage(index - CurrTabIndex(), {index < CurrTabIndex() ? pageSize : -pageSize, 0});
}

// A negative count places a page on the right, a positive one on the left; the page shown is the
// current index minus count. From tab 1, a count of -3 puts tab 4 one width to the right.
void UIPages::PlaceNeighbour(int count) {
  if (count == 0) return;
  engine::RectTransform* current = CurrentPage();
  if (!current) return;
  int index = CurrTabIndex() - count;
  glm::vec2 position = current->AnchoredPosition();
  float width = current->Size().x;
  if (count < 0) {
    if (index >= visiblePage) return;
    position.x += width;
  } else {
    if (index < 0) return;
    position.x -= width;
  }
  if (index >= static_cast<int>(TabItems().size())) return;
  UITabItem* item = TabItem(index);
  UITabContent* page = item ? item->tabContent.Get() : nullptr;
  // OnDrag asks for a neighbour on every move it handles, so a page already placed must keep its
  // dragged position.
  if (!page || Contains(visibleTabContents, page)) return;
  page->GetRectTransform().SetAnchoredPosition(position);
  page->Show(true);
  visibleTabContents.emplace_back(*page);
}

void UIPages::TweenPages(glm::vec2 displacement) {
  for (const engine::Handle<UITabContent>& page : visibleTabContents) {
    UITabContent* alive = page.Get();
    if (!alive) continue;
    engine::RectTransform* rect = &alive->GetRectTransform();
    // Each page gets its own end point, its present position plus the shared displacement, so the
    // gaps between pages stay the same.
    engine::tween::To<glm::vec2>(
        *rect, [rect] { return rect->AnchoredPosition(); }, [rect](glm::vec2 at) { rect->SetAnchoredPosition(at); },
        rect->AnchoredPosition() + displacement, scrollDuration)
        .InRealTime(ignoreTimescale);
  }
}

void UIPages::SlideToPage(int step, glm::vec2 displacement) {
  int target = CurrTabIndex() + step;
  if (target < 0 || target > visiblePage - 1 || target >= static_cast<int>(TabItems().size())) return;
  smoothMoving = true;
  // The target becomes current before the tweens start, so onPageWillChange, the cursor and the
  // finish step all work with the new tab. The old page still slides out because
  // visibleTabContents holds it.
  SetFocusTab(TabItem(target));
  TweenPages(displacement);
  onPageWillChange.Raise(CurrTabItem());
  StartCursorGlide(CurrTabItem());
  engine::tween::DelayedCall(scrollDuration, [this] { FinishSlide(); }).InRealTime(ignoreTimescale).SetTarget(*this);
}

void UIPages::FinishSlide() {
  for (const engine::Handle<UITabContent>& page : visibleTabContents) {
    if (UITabContent* alive = page.Get()) alive->Show(alive == CurrTabContent());
  }
  visibleTabContents.clear();
  // Cleared, like the page list, before the event is raised, so a listener may start the next
  // slide from onPageChanged.
  smoothMoving = false;
  onPageChanged.Raise(CurrTabItem());
}

// Undoes a drag that was too short: every shown page moves back by the offset, the tab stays the
// same and no page event is raised.
void UIPages::SnapBack(glm::vec2 offset) {
  smoothMoving = true;
  TweenPages(-offset);
  engine::tween::DelayedCall(scrollDuration, [this] { FinishSnapBack(); }).InRealTime(ignoreTimescale).SetTarget(*this);
}

void UIPages::FinishSnapBack() {
  for (const engine::Handle<UITabContent>& page : visibleTabContents) {
    if (UITabContent* alive = page.Get()) alive->Show(alive == CurrTabContent());
  }
  visibleTabContents.clear();
  smoothMoving = false;
}

// Measures in the parent's space because the page itself moves during a drag. Without a parent
// rectangle it uses this object's own, and without that the screen point unchanged.
glm::vec2 UIPages::PointerLocal(glm::vec2 screenPoint) {
  engine::RectTransform* page = CurrentPage();
  engine::RectTransform* space = page ? page->ParentRect() : nullptr;
  if (!space) space = GetComponent<engine::RectTransform>();
  return space ? space->ScreenToLocal(screenPoint) : screenPoint;
}

void UIPages::OnPotentialDrag(engine::PointerEvent& event) {
  if (forwardParentDrag) forwardParentDrag->OnInitializePotentialDrag(event);
}

void UIPages::OnBeginDrag(engine::PointerEvent& event) {
  if (!forwardParentDrag) return;
  forwardParentDrag->OnBeginDrag(event);
  if (!dragEnabled || forwardParentDrag->RouteToParent()) return;
  if (smoothMoving) {
    // The running slide keeps its pages; this drag is ignored to its end.
    skipDrag = true;
    return;
  }
  skipDrag = false;
  engine::RectTransform* current = CurrentPage();
  if (!current) {
    skipDrag = true;
    return;
  }
  isOutBound = false;
  // The resting position, from which later steps measure how far the page has been dragged.
  rootPosition = current->AnchoredPosition();
  pageSize = current->Size().x;
  visibleTabContents = {CurrTabContent()};
  // Starting from the press point makes the first OnDrag include the distance moved before the
  // drag began.
  lastPosition = PointerLocal(event.pressPosition);
}

// Tells whether a move would pull the first page further right or the last visible page further
// left. A page already dragged the other way may still come back: on tab 0 with an offset of -30,
// a move to the right is allowed. The caller must have checked that a current page exists.
bool UIPages::IsOutOfBound(float dx) {
  float offset = CurrentPage()->AnchoredPosition().x - rootPosition.x;
  if (dx > 0) return CurrTabIndex() == 0 && offset >= 0;
  if (dx < 0) return visiblePage == CurrTabIndex() + 1 && offset <= 0;
  return false;
}

void UIPages::OnDrag(engine::PointerEvent& event) {
  if (!forwardParentDrag) return;
  if (forwardParentDrag->RouteToParent()) {
    forwardParentDrag->OnDrag(event);
    return;
  }
  if (!dragEnabled || skipDrag || !CurrentPage()) return;
  // Judged afresh on each move, so OnEndDrag sees the result of the last one.
  isOutBound = false;
  glm::vec2 position = PointerLocal(event.position);
  float dx = position.x - lastPosition.x;
  lastPosition = position;
  if (IsOutOfBound(dx)) {
    isOutBound = true;
    forwardParentDrag->RouteDragToParent(event);
    return;
  }
  // Moving right uncovers the previous page, moving left the next; no movement counts as right. At
  // an end of the list nothing is placed.
  PlaceNeighbour(dx >= 0 ? 1 : -1);
  MovePages(dx);
}

void UIPages::MovePages(float dx) {
  // A dragDamp of 0 follows the pointer fully and 1 holds the page still; at 0.25 a pointer move
  // of 40 becomes 30.
  float move = (1 - dragDamp) * dx;
  float offset = CurrentPage()->AnchoredPosition().x - rootPosition.x;
  // One event may bring the page back to its rest exactly, never across it.
  if (offset != 0 && std::abs(move) > std::abs(offset)) move = std::copysign(std::abs(offset), move);
  for (const engine::Handle<UITabContent>& page : visibleTabContents) {
    UITabContent* alive = page.Get();
    if (!alive) continue;
    engine::RectTransform& rect = alive->GetRectTransform();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(move, 0));
  }
}

void UIPages::OnEndDrag(engine::PointerEvent& event) {
  if (!forwardParentDrag) return;
  if (forwardParentDrag->RouteToParent()) {
    forwardParentDrag->OnEndDrag(event);
    return;
  }
  // The zero check also protects the division by pageSize below.
  if (!dragEnabled || skipDrag || isOutBound || !CurrentPage() || pageSize == 0) return;
  glm::vec2 offset = CurrentPage()->AnchoredPosition() - rootPosition;
  // The threshold is compared with the pointer's travel, not the page's, so damping does not make
  // a page harder to turn. With 800 wide pages and a threshold of 0.2, a travel of 160 is enough.
  float travel = PointerLocal(event.pressPosition).x - PointerLocal(event.position).x;
  if (std::abs(travel / pageSize) >= dragThreshold) {
    float side = offset.x >= 0 ? 1.f : -1.f;
    // Only the rest of the page width is left to cover. A page dragged to -200 of 800 has side -1,
    // so the step is 1 and the displacement -600, which ends it at -800 and brings the next page
    // from 600 to 0.
    SlideToPage(static_cast<int>(-side), {side * pageSize - offset.x, -offset.y});
  } else {
    SnapBack(offset);
  }
}

}  // namespace orvix

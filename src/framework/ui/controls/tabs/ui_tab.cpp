/*
 * Swaps the selected tab and its shown content, and moves the cursor to the new label. Item clicks
 * and the index and name overloads meet in the virtual FocusTab, which here leads to SetFocusTab;
 * that records the new item, raises onTabSelected and starts the glide that Update then advances
 * frame by frame. The item list is gathered on demand, so the label container has to be set before
 * items can be found.
 */
#include "framework/ui/controls/tabs/ui_tab.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "framework/data/save/null_reference_error.h"

namespace orvix {

void UITab::Reflect(engine::TypeInfo<UITab>& type) {
  // FocusTab is overloaded, so typed pointers pick the versions to register; the index version
  // gets a name of its own.
  void (UITab::*focusIndex)(int) = &UITab::FocusTab;
  void (UITab::*focusName)(const std::string&) = &UITab::FocusTab;
  type.Base<engine::Component>()
      .Field("defaultIndex", &UITab::defaultIndex)
      .Field("labelContainer", &UITab::labelContainer)
      .Field("contentContainer", &UITab::contentContainer)
      .Field("cursor", &UITab::cursor)
      .Field("scrollDuration", &UITab::scrollDuration)
      .Field("onTabSelected", &UITab::onTabSelected)
      .Method("FocusTab", focusName)
      .Method("FocusTabIndex", focusIndex)
      .Method("UpdateListTab", &UITab::UpdateListTab);
}

const std::vector<engine::Handle<UITabItem>>& UITab::TabItems() {
  if (_tabItems.empty()) {
    engine::RectTransform* labels = labelContainer.Get();
    if (labels) {
      for (UITabItem* item : labels->Owner().GetComponentsInChildren<UITabItem>(false)) _tabItems.emplace_back(*item);
    }
  }
  return _tabItems;
}

int UITab::IndexOf(const UITabItem* tabItem) {
  const std::vector<engine::Handle<UITabItem>>& items = TabItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].Get() == tabItem) return static_cast<int>(i);
  }
  return -1;
}

UITabItem* UITab::TabItem(const std::string& name) {
  for (const engine::Handle<UITabItem>& item : TabItems()) {
    if (item && item->Name() == name) return item.Get();
  }
  return nullptr;
}

// The checked at() throws for an index outside the list; a negative one becomes a huge unsigned
// number and throws too.
UITabItem* UITab::TabItem(int index) { return TabItems().at(static_cast<std::size_t>(index)).Get(); }

void UITab::FocusTab(int index) {
  if (index < 0 || index >= static_cast<int>(TabItems().size())) return;
  FocusTab(TabItem(index));
}

// An unknown name gives null, which SetFocusTab answers with an exception, whereas the index
// overload ignores a bad index.
void UITab::FocusTab(const std::string& name) { FocusTab(TabItem(name)); }

void UITab::FocusTab(UITabItem* tabItem) { SetFocusTab(tabItem); }

void UITab::SetFocusTab(UITabItem* tabItem) {
  if (!tabItem) throw NullReferenceError("TabItem is null");
  // Focusing the current item again raises no event and starts no glide.
  if (tabItem == CurrTabItem()) return;
  if (UITabItem* current = CurrTabItem()) current->SetSelected(false);
  // The old content must be hidden before SelectItem replaces it, and the new one shown after; two
  // items sharing one content therefore leave it visible.
  if (UITabContent* content = CurrTabContent()) content->Show(false);
  SelectItem(tabItem);
  if (UITabContent* content = CurrTabContent()) content->Show(true);
  // Raised once the new state is in place, so listeners already read the new item from
  // CurrTabItem.
  onTabSelected.Raise(tabItem);
  StartCursorGlide(tabItem);
}

// An item outside the list is still selected, with index -1.
void UITab::SelectItem(UITabItem* tabItem) {
  currTabIndex_ = IndexOf(tabItem);
  currTabItem_ = tabItem;
  tabItem->SetSelected(true);
  currTabContent_ = tabItem->tabContent;
}

void UITab::AddTab(UITabItem* tabItem, UITabContent* tabContent) {
  if (!tabItem) throw NullReferenceError("TabItem is null");
  TabItems();
  tabItem->tabContent = tabContent;
  tabItem->SetSelected(false);
  // Dropping this bar's earlier listener first keeps a repeated AddTab from focusing twice per
  // click.
  tabItem->onClick.RemoveOwner(static_cast<engine::Object*>(this));
  tabItem->onClick.Add([this](UITabItem* clicked) { FocusTab(clicked); }, this);
  if (tabContent) tabContent->Show(false);
  // An item already below the labels was gathered just now when the list was empty; it is listed once.
  if (IndexOf(tabItem) < 0) _tabItems.emplace_back(*tabItem);
}

void UITab::UpdateListTab() {
  // TabItems gathers only into an empty list. Items given to AddTab that are not below the labels
  // drop out here.
  _tabItems.clear();
  PrepareItems();
}

void UITab::PrepareItems() {
  // Loops over a copy, since SetSelected and Show can run hooks that change the list.
  std::vector<engine::Handle<UITabItem>> items = TabItems();
  for (const engine::Handle<UITabItem>& item : items) {
    if (UITabItem* alive = item.Get()) PrepareItem(*alive);
  }
}

void UITab::PrepareItem(UITabItem& tabItem) {
  tabItem.SetSelected(false);
  tabItem.onClick.RemoveOwner(static_cast<engine::Object*>(this));
  tabItem.onClick.Add([this](UITabItem* clicked) { FocusTab(clicked); }, this);
  UITabContent* content = tabItem.tabContent.Get();
  // Before the first selection the current content is null, so without this return an item lacking
  // content would count as current.
  if (!content) return;
  bool current = content == CurrTabContent();
  if (current) {
    tabItem.SetSelected(true);
  } else {
    content->Show(false);
  }
}

void UITab::Reset() {
  if (!labelContainer) {
    if (engine::SceneObject* labels = Owner().Find("Labels"))
      labelContainer = labels->GetComponent<engine::RectTransform>();
  }
  if (!contentContainer) {
    if (engine::SceneObject* contents = Owner().Find("Contents")) {
      contentContainer = contents->GetComponent<engine::RectTransform>();
    }
  }
}

void UITab::OnCreate() {
  // Content files may leave the containers to their default children.
  Reset();
  // Gathering needs the label container, so it comes after Reset.
  PrepareItems();
}

void UITab::Start() {
  // A tab with content that was focused before Start is kept instead of the default.
  if (CurrTabContent()) return;
  SetFocusTab(TabItem(defaultIndex));
}

void UITab::StartCursorGlide(UITabItem* tabItem) {
  engine::RectTransform* moved = cursor.Get();
  engine::RectTransform* target = tabItem ? tabItem->GetRectTransform() : nullptr;
  if (!moved || !target) return;
  cursorTarget = target;
  // The glide starts from where the cursor is now, so a new selection in mid-glide continues
  // without a jump.
  cursorSize = moved->Size();
  cursorPosition = moved->Owner().Position();
  cursorAnimDt = 0;
  cursorTargetUpdate = true;
}

void UITab::Update() { FollowCursorTarget(); }

// Runs on after the glide has ended, so the cursor keeps to a label that moves or changes size.
void UITab::FollowCursorTarget() {
  engine::RectTransform* moved = cursor.Get();
  engine::RectTransform* target = cursorTarget.Get();
  if (!moved || !target) return;
  glm::vec2 size = target->Size();
  glm::vec3 position = target->Owner().Position();
  if (cursorTargetUpdate) {
    cursorAnimDt += engine::time::Delta();
    // With a duration of 0.5 and 0.125 s elapsed, t is 0.25, and a width going from 100 to 200
    // shows 125. A duration of 0 gives t = 1 at once and avoids the division.
    float t = scrollDuration > 0 ? std::clamp(cursorAnimDt / scrollDuration, 0.f, 1.f) : 1.f;
    size = cursorSize + (size - cursorSize) * t;
    position = cursorPosition + (position - cursorPosition) * t;
    if (cursorAnimDt >= scrollDuration) cursorTargetUpdate = false;
  }
  moved->SetSizeWithCurrentAnchors(0, size.x);
  moved->SetSizeWithCurrentAnchors(1, size.y);
  PlaceAt(*moved, position);
}

void UITab::PlaceAt(engine::RectTransform& rect, glm::vec3 worldPosition) {
  // The rectangle owns the object's local x and y, so the move goes through its anchored position.
  engine::SceneObject& object = rect.Owner();
  glm::vec3 local = object.Parent() ? object.Parent()->InverseTransformPoint(worldPosition) : worldPosition;
  // The same shift applies to both positions: local x 30 with a target of 50 moves an anchored x
  // of -10 to 10.
  glm::vec2 shift = glm::vec2(local) - glm::vec2(object.LocalPosition());
  if (shift != glm::vec2(0)) rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
}

}  // namespace orvix

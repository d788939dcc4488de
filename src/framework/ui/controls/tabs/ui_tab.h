#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "framework/ui/controls/tabs/ui_tab_content.h"
#include "framework/ui/controls/tabs/ui_tab_item.h"

namespace orvix {

// A tab bar: the tab items below the label container, one content each, exactly one selected once the bar has
// started, and an optional cursor that glides to the selected label. Other parts open a tab by the name of its
// content's object.
class UITab : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITab>& type);

  // The active items below the label container, in hierarchy order; gathered again when empty.
  const std::vector<engine::Handle<UITabItem>>& TabItems();
  UITabContent* CurrTabContent() const { return currTabContent_.Get(); }
  UITabItem* CurrTabItem() const { return currTabItem_.Get(); }
  int CurrTabIndex() const { return currTabIndex_; }

  // The first item whose name is `name` (the empty name matches the first item without content), or null.
  UITabItem* TabItem(const std::string& name);
  UITabItem* TabItem(int index);
  // Nothing when the index is outside the items.
  void FocusTab(int index);
  void FocusTab(const std::string& name);
  virtual void FocusTab(UITabItem* tabItem);
  // Selects the item; an absent item throws "TabItem is null".
  virtual void SetFocusTab(UITabItem* tabItem);
  virtual void AddTab(UITabItem* tabItem, UITabContent* tabContent);
  // Gathers the items afresh and deselects all but the one whose content is current.
  virtual void UpdateListTab();

  // Takes the children "Labels" and "Contents" as containers where none is set.
  virtual void Reset();
  void OnCreate() override;
  void Start() override;
  void Update() override;

  int defaultIndex = 0;
  engine::Handle<engine::RectTransform> labelContainer;
  engine::Handle<engine::RectTransform> contentContainer;
  engine::Handle<engine::RectTransform> cursor;
  // Seconds of the cursor's glide, and of a pages control's slides.
  float scrollDuration = 0.5f;
  engine::Handle<engine::RectTransform> cursorTarget;
  float cursorAnimDt = 0;
  bool cursorTargetUpdate = false;
  glm::vec2 cursorSize{0, 0};
  glm::vec3 cursorPosition{0, 0, 0};
  engine::WiredEvent<UITabItem*> onTabSelected;

 protected:
  int IndexOf(const UITabItem* tabItem);
  void StartCursorGlide(UITabItem* tabItem);
  void SelectItem(UITabItem* tabItem);
  // Every item as at creation: deselected, heard, and its content hidden unless it is the current one.
  void PrepareItems();
  void PrepareItem(UITabItem& tabItem);

  engine::Handle<UITabContent> currTabContent_;
  engine::Handle<UITabItem> currTabItem_;
  int currTabIndex_ = 0;
  std::vector<engine::Handle<UITabItem>> _tabItems;

 private:
  void FollowCursorTarget();
  static void PlaceAt(engine::RectTransform& rect, glm::vec3 worldPosition);
};

}  // namespace orvix

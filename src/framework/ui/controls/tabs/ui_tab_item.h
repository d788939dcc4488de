#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "engine/surfaces/progress_bar.h"
#include "framework/ui/controls/switchers/ui_switcher.h"
#include "framework/ui/controls/tabs/ui_tab_content.h"

namespace orvix {

// One label of a tab bar, with its button and the content it opens. Being selected makes its button
// non-interactive, switches its switcher on and fills its progress indicator.
class UITabItem : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITabItem>& type);

  // The name of the content's object; other parts open a tab by it. Empty without content.
  std::string Name() const;
  bool Selected() const { return selected; }
  void SetSelected(bool value);
  engine::RectTransform* GetRectTransform();

  // Takes the first button, progress indicator and switcher on this object or below it, where none is set.
  virtual void Reset();
  void Start() override;
  // Raises onClick with this item.
  virtual void OnClick();
  // Does what a click of the button does here.
  void InvokeClick() { OnClick(); }
  virtual void OnSelectionChanged(bool) {}

  engine::Handle<engine::Button> button;
  engine::Handle<UITabContent> tabContent;
  engine::Handle<engine::ProgressBar> progressIndicator;
  engine::Handle<UISwitcher> switcher;
  engine::WiredEvent<UITabItem*> onClick;
  bool selected = false;

 private:
  engine::Handle<engine::RectTransform> _rect;
};

}  // namespace orvix

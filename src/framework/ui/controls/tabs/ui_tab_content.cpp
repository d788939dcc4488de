/*
 * Shows or hides the panel through its object's active state, and keeps its rectangle after the
 * first lookup.
 */
#include "framework/ui/controls/tabs/ui_tab_content.h"

#include "engine/scene/scene_object.h"
#include "framework/data/save/null_reference_error.h"

namespace orvix {

void UITabContent::Reflect(engine::TypeInfo<UITabContent>& type) {
  type.Base<engine::Component>().Method("Show", &UITabContent::Show);
}

engine::RectTransform& UITabContent::GetRectTransform() {
  if (!rect_) {
    auto* rect = GetComponent<engine::RectTransform>();
    // A page cannot work without a rectangle, so a missing one throws, with the object's path in
    // the message.
    if (!rect) throw NullReferenceError("UITabContent on " + Owner().Path() + " has no RectTransform");
    rect_ = rect;
  }
  return *rect_;
}

void UITabContent::Show(bool show) { Owner().SetActive(show); }

bool UITabContent::IsShown() const { return Owner().ActiveSelf(); }

}  // namespace orvix

/*
 * Passes a button click on as onClick with this item, and spreads a selection change to whichever
 * of the button, switcher and indicator are present. A click does not select by itself: the
 * listening tab bar decides and calls SetSelected back.
 */
#include "framework/ui/controls/tabs/ui_tab_item.h"

#include "engine/scene/scene_object.h"

namespace orvix {

void UITabItem::Reflect(engine::TypeInfo<UITabItem>& type) {
  type.Base<engine::Component>()
      .Field("button", &UITabItem::button)
      .Field("tabContent", &UITabItem::tabContent)
      .Field("progressIndicator", &UITabItem::progressIndicator)
      .Field("switcher", &UITabItem::switcher)
      .Field("onClick", &UITabItem::onClick)
      .Method("InvokeClick", &UITabItem::InvokeClick);
}

std::string UITabItem::Name() const {
  UITabContent* content = tabContent.Get();
  return content ? content->Owner().Name() : "";
}

void UITabItem::SetSelected(bool value) {
  selected = value;
  if (engine::Button* clickable = button.Get()) clickable->interactable = !value;
  if (UISwitcher* state = switcher.Get()) state->SetOn(value);
  if (engine::ProgressBar* indicator = progressIndicator.Get()) indicator->SetValue(value ? 1.f : 0.f);
  // The subclass hook comes last, when the flag and the widgets already show the new state.
  OnSelectionChanged(value);
}

engine::RectTransform* UITabItem::GetRectTransform() {
  if (!_rect) _rect = GetComponent<engine::RectTransform>();
  // Null when the object has no rectangle; the tab bar then starts no cursor glide.
  return _rect.Get();
}

void UITabItem::Reset() {
  if (!button) button = Owner().GetComponentInChildren<engine::Button>(true);
  if (!progressIndicator) progressIndicator = Owner().GetComponentInChildren<engine::ProgressBar>(true);
  if (!switcher) switcher = Owner().GetComponentInChildren<UISwitcher>(true);
}

void UITabItem::Start() {
  if (engine::Button* clickable = button.Get()) clickable->onClick.Add([this] { OnClick(); }, this);
}

void UITabItem::OnClick() {
  // Listeners added in code and wired ones are held apart, so either kind is enough to raise the
  // event.
  if (!onClick.Empty() || !onClick.wired.empty()) onClick.Raise(this);
}

}  // namespace orvix

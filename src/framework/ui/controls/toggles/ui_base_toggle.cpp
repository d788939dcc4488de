/*
 * Runs a click through the subclass's stored value and then redraws the widgets from it, keeping
 * no copy of the state here.
 */
#include "framework/ui/controls/toggles/ui_base_toggle.h"

namespace orvix {

void UIBaseToggle::Reflect(engine::TypeInfo<UIBaseToggle>& type) {
  type.Base<engine::Component>()
      .Field("progressIndicator", &UIBaseToggle::progressIndicator)
      .Field("switcher", &UIBaseToggle::switcher)
      .Method("OnClicked", &UIBaseToggle::OnClicked)
      .Method("UpdateUI", &UIBaseToggle::UpdateUI);
}

void UIBaseToggle::OnCreate() {
  _button = GetComponent<engine::Button>();
  if (engine::Button* button = _button.Get()) button->onClick.Add([this] { OnClicked(); }, this);
}

void UIBaseToggle::Start() { UpdateUI(); }

void UIBaseToggle::OnClicked() {
  SetValue(!Value());
  // The value is read back after writing, so the hook and the widgets get what was really stored.
  OnStateChanged(Value());
  UpdateUI();
}

void UIBaseToggle::UpdateUI() {
  bool on = Value();
  if (engine::ProgressBar* indicator = progressIndicator.Get()) indicator->SetValue(on ? 1.f : 0.f);
  if (UISwitcher* state = switcher.Get()) state->SetOn(on);
}

}  // namespace orvix

/*
 * Connects a button's click to the switcher's Toggle.
 */
#include "framework/ui/controls/switchers/ui_switcher_button.h"

namespace orvix {

void UISwitcherButton::Reflect(engine::TypeInfo<UISwitcherButton>& type) { type.Base<UISwitcher>(); }

engine::Button* UISwitcherButton::FindButton() {
  if (!buttonLooked_) {
    _button = GetComponent<engine::Button>();
    buttonLooked_ = true;
  }
  return _button.Get();
}

// Replaces the base Start without calling it, so no state is pushed to the targets here.
void UISwitcherButton::Start() {
  if (engine::Button* button = FindButton()) button->onClick.Add([this] { Toggle(); }, this);
}

}  // namespace orvix

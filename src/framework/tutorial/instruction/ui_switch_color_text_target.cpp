/*
 * Tints a text to match a switcher's state.
 */
#include "framework/tutorial/instruction/ui_switch_color_text_target.h"

namespace orvix {

void UISwitchColorTextTarget::Reflect(engine::TypeInfo<UISwitchColorTextTarget>& type) {
  type.Base<UISwitchTarget>()
      .Field("_target", &UISwitchColorTextTarget::_target)
      .Field("on", &UISwitchColorTextTarget::on)
      .Field("off", &UISwitchColorTextTarget::off);
}

// While no text is found, each call searches again.
engine::Text* UISwitchColorTextTarget::Target() {
  if (!_target) _target = GetComponent<engine::Text>();
  return _target.Get();
}

// The state is stored even without a text. Changing either colour repaints nothing until the next
// call.
void UISwitchColorTextTarget::SetOn(bool value) {
  _on = value;
  if (engine::Text* text = Target()) text->color = value ? on : off;
}

}  // namespace orvix

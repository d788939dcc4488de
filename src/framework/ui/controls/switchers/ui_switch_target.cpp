/*
 * Registers the saved state and its setter with the engine's reflection under fixed names.
 */
#include "framework/ui/controls/switchers/ui_switch_target.h"

namespace orvix {

void UISwitchTarget::Reflect(engine::TypeInfo<UISwitchTarget>& type) {
  type.Base<engine::Component>().Field("_on", &UISwitchTarget::_on).Method("SetOn", &UISwitchTarget::SetOn);
}

}  // namespace orvix

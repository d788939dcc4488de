/*
 * Holds an on/off state and spreads it to targets and listeners. Start pushes the saved state
 * once; later changes go through SetOn.
 */
#include "framework/ui/controls/switchers/ui_switcher.h"

namespace orvix {

void UISwitcher::Reflect(engine::TypeInfo<UISwitcher>& type) {
  type.Base<engine::Component>()
      .Field("on", &UISwitcher::on)
      .Field("targets", &UISwitcher::targets)
      .Field("OnSwitched", &UISwitcher::OnSwitched)
      .Property("SelfOff", &UISwitcher::SelfOff, &UISwitcher::SetSelfOff)
      .Method("SetOn", &UISwitcher::SetOn)
      .Method("Toggle", &UISwitcher::Toggle);
}

void UISwitcher::SetOn(bool value) {
  if (value == on) return;
  // Stored before anything is told, so targets and listeners that read On() see the new value.
  on = value;
  PushToTargets();
  OnSwitched.Raise(value);
}

void UISwitcher::Toggle() {
  if (selfOff_) {
    SetOn(!on);
  } else {
    // With selfOff_ false this turns an off switcher on and leaves an on one untouched, since
    // SetOn ignores an equal value.
    SetOn(true);
  }
}

void UISwitcher::Start() { PushToTargets(); }

void UISwitcher::PushToTargets() {
  // A copy: a target may change the list while it is told.
  std::vector<engine::Handle<UISwitchTarget>> told = targets;
  for (const engine::Handle<UISwitchTarget>& target : told) {
    if (UISwitchTarget* alive = target.Get()) alive->SetOn(on);
  }
}

}  // namespace orvix

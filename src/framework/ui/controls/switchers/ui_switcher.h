#pragma once

#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "framework/ui/controls/switchers/ui_switch_target.h"

namespace orvix {

// A two-state control that pushes its state to its targets, in list order. Writing the state it already has is
// silent: no target is written and no event raised.
class UISwitcher : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UISwitcher>& type);

  bool On() const { return on; }
  void SetOn(bool value);
  // Whether Toggle may switch an on switcher off.
  bool SelfOff() const { return selfOff_; }
  void SetSelfOff(bool selfOff) { selfOff_ = selfOff; }
  void Toggle();

  // Shows the state the scene saved on every target, without raising OnSwitched.
  void Start() override;

  bool on = false;
  std::vector<engine::Handle<UISwitchTarget>> targets;
  // The new state, after every change.
  engine::WiredEvent<bool> OnSwitched;

 protected:
  void PushToTargets();

 private:
  bool selfOff_ = true;
};

}  // namespace orvix

#pragma once

#include "engine/canvas/button.h"
#include "framework/ui/controls/switchers/ui_switcher.h"

namespace orvix {

// A switcher that flips when the button beside it is clicked. Its targets keep what the scene saved until the
// first change.
class UISwitcherButton : public UISwitcher {
 public:
  static void Reflect(engine::TypeInfo<UISwitcherButton>& type);

  void Start() override;

 private:
  engine::Button* FindButton();

  engine::Handle<engine::Button> _button;
  bool buttonLooked_ = false;
};

}  // namespace orvix

#pragma once

#include "engine/surfaces/button_category.h"
#include "framework/startup/boot/boot_step.h"

namespace orvix {

// Applies the player's sound switches to the mixer and starts the click analytics, then completes in the same
// frame.
class UpdatePostLogin : public BootStep {
 public:
  static void Reflect(engine::TypeInfo<UpdatePostLogin>& type);

  std::string ToString() const override { return "Update Post Login"; }

 protected:
  void OnStep() override;

 private:
  static void OnButtonClick(const engine::ButtonClick& click);
};

}  // namespace orvix

#pragma once

#include "framework/startup/boot/boot_step.h"

namespace orvix {

// Wires the game-action hub and completes once its daily login is done. A login that fails leaves the step
// waiting, with the failure logged.
class UpdateUserLogin : public BootStep {
 public:
  static void Reflect(engine::TypeInfo<UpdateUserLogin>& type);

  std::string ToString() const override { return "Update User Login"; }

 protected:
  void OnStep() override;
};

}  // namespace orvix

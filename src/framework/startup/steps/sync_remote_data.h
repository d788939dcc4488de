#pragma once

#include "framework/startup/boot/boot_step.h"

namespace orvix {

// Binds the saved parts to the player's cloud document and loads it, or makes it for a new player; with cloud
// storage off in the build profile it completes at once. A document that cannot be had leaves the step waiting,
// with the failure logged.
class SyncRemoteData : public BootStep {
 public:
  static void Reflect(engine::TypeInfo<SyncRemoteData>& type);

  std::string ToString() const override { return "Sync Remote Data"; }

 protected:
  void OnStep() override;
};

}  // namespace orvix

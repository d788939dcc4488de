#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/startup/boot/boot_step.h"

namespace game {

// The boot step that names a player without a name of their own after their game-services account, which also
// admits them to the weekly boards. When the platform declines, the player chooses a name in the profile popup.
class SocialLogin : public orvix::BootStep {
 public:
  static void Reflect(engine::TypeInfo<SocialLogin>& type);

  std::string ToString() const override { return "Social Login"; }

 protected:
  void OnStep() override;

 private:
  static engine::Task<> TakeAccountName(engine::Handle<SocialLogin> step);
};

}  // namespace game

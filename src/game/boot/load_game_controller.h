#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "framework/startup/boot/boot_step.h"

namespace game {

// The game's own boot step: makes the two objects, kept for the whole run, that carry the game's background
// components: "GameController" for its services and "GameChecking" for its checks of the player's state.
class LoadGameController : public orvix::BootStep {
 public:
  static constexpr const char* kControllerName = "GameController";
  static constexpr const char* kCheckingName = "GameChecking";

  static void Reflect(engine::TypeInfo<LoadGameController>& type);

  std::string ToString() const override { return "Load GameController"; }

 protected:
  void OnStep() override;

 private:
  static void CreateController();
  static void CreateChecking();
};

}  // namespace game

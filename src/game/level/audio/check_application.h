#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Holds every sound while the app is in the background.
class CheckApplication : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckApplication>& type);

  void OnAppPause(bool paused) override;
};

}  // namespace game

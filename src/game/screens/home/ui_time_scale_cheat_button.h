#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// A developer button that freezes the game clock and starts it again; shown only in builds with cheats.
class UITimeScaleCheatButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UITimeScaleCheatButton>& type);

  void OnCreate() override;

  void Toggle();

  engine::Handle<engine::Button> button;
  // The scale a second tap gives back.
  float timeScale = 1;
};

}  // namespace game

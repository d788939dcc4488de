#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// A developer button that opens the car race as its home button would, which players never see; shown only in
// builds with cheats.
class UICarRaceCheatButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UICarRaceCheatButton>& type);

  void OnCreate() override;

  engine::Handle<engine::Button> button;
};

}  // namespace game

#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

// Opens and closes the developer panel; destroyed in builds without cheats.
class UICheatButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UICheatButton>& type);

  void OnCreate() override;
  void Start() override;

  void Toggle();

  engine::Handle<engine::Button> button;
  engine::Handle<engine::SceneObject> cheatContainer;
};

}  // namespace game

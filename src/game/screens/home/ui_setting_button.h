#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Opens the settings, except while a break ad is being announced and, in a level, once the level is won.
class UISettingButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UISettingButton>& type);

  void OnCreate() override;
  void Start() override;

  void OnButtonClick();

  engine::Handle<engine::Button> button;
  // The button sits in the in-level view.
  bool inGame = false;
};

}  // namespace game

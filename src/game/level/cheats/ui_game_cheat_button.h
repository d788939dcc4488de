#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

// Opens and closes the developer cheat panel, first closing the popup it sits on. Gone in builds without cheats.
class UIGameCheatButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIGameCheatButton>& type);

  void OnCreate() override;

  void OnClick();

  engine::Handle<engine::Button> button;
  engine::Handle<orvix::BasePopup> popup;
};

}  // namespace game

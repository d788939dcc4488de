#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Hands over from the loading curtain to the main screen, and sends a new player straight into the first level.
class FadeLoadingControl : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<FadeLoadingControl>& type);

  static constexpr const char* kChangeToMain = "ChangeToMain";
  static constexpr const char* kGoToMain = "GoToMain";

  void OnCreate() override;

  void OnChangeToMain();

  engine::Handle<engine::CanvasGroup> canvasGroupContainer;

 private:
  void LiftCurtain();
};

}  // namespace game

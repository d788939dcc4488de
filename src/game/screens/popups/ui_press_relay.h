#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Tells when a finger goes down on its object and when that finger comes up again, wherever it is by then.
class UIPressRelay : public engine::Component, public engine::PressHandler, public engine::ReleaseHandler {
 public:
  static void Reflect(engine::TypeInfo<UIPressRelay>& type);

  void OnPress(engine::PointerEvent& event) override;
  void OnRelease(engine::PointerEvent& event) override;

  engine::Event<> onPress;
  engine::Event<> onRelease;
};

}  // namespace game

#pragma once

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// The decor counter: pulses each time a flying decor icon lands.
class UIDecorButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIDecorButton>& type);

  // Raised by the decor collect for each landing icon.
  static engine::Event<>& onDecorAnimDone();

  void OnEnable() override;
  void OnDisable() override;

  void PlayAnim();
};

}  // namespace game

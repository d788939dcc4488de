#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Beside an animator: each state it enters starts after a random "Delay", so that repeated decorations do not
// move in step.
class OnAnimEnter : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<OnAnimEnter>& type);

  void OnEnable() override;
  void OnDisable() override;

  void OnStateEnter(const std::string& state);
};

}  // namespace game

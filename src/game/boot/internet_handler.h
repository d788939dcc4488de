#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Tells the player while the device is offline: the no-internet popup opens when the connection goes and closes
// when it returns.
class InternetHandler : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<InternetHandler>& type);

  void OnCreate() override;

  void OnNoConnection();
  void OnHaveConnection();
};

}  // namespace game

#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {

// Pumps the Apple sign-in manager every frame, which is when its answers arrive.
class AppleAuthUpdater : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<AppleAuthUpdater>& type);

  void Update() override;
};

}  // namespace orvix

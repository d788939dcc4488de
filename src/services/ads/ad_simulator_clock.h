#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace services {

class AdSimulator;

// Drives the ad simulator once a frame, from a root object kept across scene loads.
class AdSimulatorClock : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<AdSimulatorClock>&) {}

  void Update() override;

  std::weak_ptr<AdSimulator> simulator;
};

}  // namespace services

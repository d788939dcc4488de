#pragma once

namespace orvix {

// The pulses the game asks the device for.
enum class HapticType {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  None = 7
};

}  // namespace orvix

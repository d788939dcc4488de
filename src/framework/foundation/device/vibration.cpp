#include "framework/foundation/device/vibration.h"

#include <vector>

#include "engine/device/haptics.h"

namespace orvix {
namespace {

// The three grades every pattern is built of, in seconds and motor strength.
constexpr float kLightSeconds = 0.02f, kMediumSeconds = 0.04f, kHeavySeconds = 0.08f;
constexpr float kLightAmplitude = 0.16f, kMediumAmplitude = 0.5f, kHeavyAmplitude = 1.f;
constexpr float kGapSeconds = 0.06f;
// What the device does for a plain vibration request.
constexpr float kRegularSeconds = 0.4f;

constexpr engine::HapticStep Gap() { return {kGapSeconds, 0.f}; }

std::vector<engine::HapticStep> PatternOf(HapticType type) {
  switch (type) {
    case HapticType::Selection: return {{kLightSeconds, kLightAmplitude}};
    case HapticType::Success: return {{kLightSeconds, kMediumAmplitude}, Gap(), {kMediumSeconds, kHeavyAmplitude}};
    case HapticType::Warning: return {{kMediumSeconds, kHeavyAmplitude}, Gap(), {kLightSeconds, kMediumAmplitude}};
    case HapticType::Failure:
      return {{kMediumSeconds, kMediumAmplitude}, Gap(), {kMediumSeconds, kMediumAmplitude}, Gap(),
              {kHeavySeconds, kHeavyAmplitude},   Gap(), {kLightSeconds, kLightAmplitude}};
    case HapticType::LightImpact: return {{kLightSeconds, kMediumAmplitude}};
    case HapticType::MediumImpact: return {{kMediumSeconds, kMediumAmplitude}};
    case HapticType::HeavyImpact: return {{kHeavySeconds, kHeavyAmplitude}};
    case HapticType::None: return {};
  }
  return {};
}

}  // namespace

namespace Vibration {

void DoHaptic(HapticType type, bool defaultToRegularVibrate) {
  if (defaultToRegularVibrate) {
    engine::haptics::Pulse(kRegularSeconds, kHeavyAmplitude);
    return;
  }
  std::vector<engine::HapticStep> pattern = PatternOf(type);
  if (!pattern.empty()) engine::haptics::PlayPattern(std::move(pattern));
}

}  // namespace Vibration

}  // namespace orvix

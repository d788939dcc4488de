#pragma once

#include "framework/foundation/device/haptic_type.h"

namespace orvix {

// Plays pulses on the device's motor. Each kind of pulse has its own pattern of strengths and lengths, played once;
// a device without a motor, or a pulse of no known kind, plays nothing, and nothing is reported.
namespace Vibration {

// With defaultToRegularVibrate the device's plain vibration plays whatever the type.
void DoHaptic(HapticType type, bool defaultToRegularVibrate);

}  // namespace Vibration

}  // namespace orvix

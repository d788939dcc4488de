#pragma once

#include <functional>

namespace orvix {

// The player's haptics switch, as haptic sources read it before each pulse. The player's profile installs its
// reader; until one is installed (and for a new player) haptics are on.
using HapticSwitchReader = std::function<bool()>;
void SetHapticSwitch(HapticSwitchReader reader);
bool HapticOn();

}  // namespace orvix

#pragma once

namespace orvix {

// The haptic source, its pulse names and the link holder.
void RegisterFoundationDeviceTypes();

}  // namespace orvix

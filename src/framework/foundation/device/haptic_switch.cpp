#include "framework/foundation/device/haptic_switch.h"

#include "engine/core/process_reset.h"

namespace orvix {
namespace {

HapticSwitchReader& Reader() {
  static engine::ProcessState<HapticSwitchReader> reader;
  return reader.Get();
}

}  // namespace

void SetHapticSwitch(HapticSwitchReader reader) { Reader() = std::move(reader); }

bool HapticOn() {
  const HapticSwitchReader& reader = Reader();
  return !reader || reader();
}

}  // namespace orvix

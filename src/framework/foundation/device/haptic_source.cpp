#include "framework/foundation/device/haptic_source.h"

#include "engine/core/time.h"
#include "framework/foundation/device/haptic_switch.h"
#include "framework/foundation/device/vibration.h"

namespace orvix {

void HapticSource::Reflect(engine::TypeInfo<HapticSource>& type) {
  type.Base<engine::Component>()
      .Field("hapticType", &HapticSource::type)
      .Field("interval", &HapticSource::interval)
      .Method("Play", &HapticSource::Play);
}

void HapticSource::DoHaptic(HapticType type) { Vibration::DoHaptic(type, false); }

void HapticSource::Start() { lastTime = engine::DateTime(); }

void HapticSource::Play() {
  if (!HapticOn()) return;
  engine::DateTime now = engine::time::UtcNow();
  if (!(lastTime.AddSeconds(interval) < now)) return;
  lastTime = now;
  DoHaptic(type);
}

}  // namespace orvix

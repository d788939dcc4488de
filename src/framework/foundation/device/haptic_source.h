#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "framework/foundation/device/haptic_type.h"

namespace orvix {

// Plays one configured pulse on request, when the player allows haptics, at most once per interval; requests
// inside the gap are dropped.
class HapticSource : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<HapticSource>& type);

  // A pulse at once, with no checks.
  static void DoHaptic(HapticType type);

  void Play();
  void Start() override;

  // "hapticType" in content, where "type" names the class.
  HapticType type = HapticType::Selection;
  float interval = 1;
  // UTC; the earliest date until the first pulse, so that the first allowed request always plays.
  engine::DateTime lastTime;
};

}  // namespace orvix

/*
 * Adapts a callback without arguments to the voice's end handler; an empty one clears the handler,
 * since calling it would throw.
 */
#include "engine/surfaces/sound_controller.h"

namespace engine {

void SoundController::SetOnStop(std::function<void()> callback) const {
  if (!callback) {
    voice_.SetOnEnd(nullptr);
    return;
  }
  voice_.SetOnEnd([callback = std::move(callback)](VoiceEnd) { callback(); });
}

}  // namespace engine

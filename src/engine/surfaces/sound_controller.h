#pragma once

#include <functional>

#include "engine/audio/voice.h"

namespace engine {

// One sound started through the SoundManager. It tests false once the sound has ended, and every call on an ended
// sound is harmless. Copies control the same sound.
class SoundController {
 public:
  SoundController() = default;
  explicit SoundController(Voice voice) : voice_(std::move(voice)) {}

  explicit operator bool() const { return voice_.IsAlive(); }
  bool IsPlaying() const { return voice_.IsPlaying(); }

  void Stop() const { voice_.Stop(); }
  void Pause() const { voice_.Pause(); }
  void Resume() const { voice_.Resume(); }
  // Seconds into the sound.
  double Position() const { return voice_.Position(); }
  void SetPosition(double seconds) const { voice_.SetPosition(seconds); }
  double Duration() const { return voice_.Duration(); }
  float Volume() const { return voice_.Volume(); }
  void SetVolume(float volume) const { voice_.SetVolume(volume); }
  void SetLooping(bool loop) const { voice_.SetLooping(loop); }

  // The one callback called when the sound stops, for whatever reason; it replaces an earlier one. It runs from the
  // audio system's update, after the stop.
  void SetOnStop(std::function<void()> callback) const;

  const Voice& GetVoice() const { return voice_; }
  bool operator==(const SoundController& other) const { return voice_ == other.voice_; }

 private:
  Voice voice_;
};

}  // namespace engine

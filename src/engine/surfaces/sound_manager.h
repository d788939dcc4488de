#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/audio_system.h"
#include "engine/surfaces/sound_controller.h"

namespace engine {

class AudioClip;

// The game's sound over the engine's audio system: named sounds of named databases, one music track at a time with
// a cross-fade, and mute switches over the mixer's exposed levels. Fades run in real time.
class SoundManager {
 public:
  static constexpr float kMutedDecibels = -80;

  // An empty controller when the sound cannot play (the audio system reports why).
  static SoundController Play(std::string_view database, std::string_view sound);
  static SoundController Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options = {});

  // Makes the named sound the music: the current track fades out and stops while the new one rises from silence to
  // its own volume, both over fadeSeconds (0 switches at once). Asking for the track that already plays changes
  // nothing.
  static SoundController PlayMusic(std::string_view database, std::string_view sound, float fadeSeconds = 0.5f);
  static void StopMusic(float fadeSeconds = 0.5f);
  static SoundController Music();

  // Fades a sound's own volume from where it is; a fade-out to 0 stops it at the end.
  static void FadeVolume(const SoundController& sound, float to, float seconds);

  // Mute switches by exposed mixer parameter ("musicVolume", "sfxVolume"). Muting sets the parameter to
  // kMutedDecibels; unmuting gives back its level, also one set while muted.
  static void SetMuted(std::string_view parameter, bool muted);
  static bool IsMuted(std::string_view parameter);
  // The level a parameter has when not muted; false for a parameter the mixer does not expose.
  static bool SetLevel(std::string_view parameter, float decibels);
  static std::optional<float> Level(std::string_view parameter);

  static void StopAll();
  static void PauseAll();
  static void ResumeAll();

  static void Reset();
};

}  // namespace engine

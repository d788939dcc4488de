/*
 * Wraps the audio system's voices in controllers and keeps two records of its own: the current
 * music track and the levels of muted mixer parameters. PlayMusic goes through StopMusic and Play,
 * and both sides of the cross-fade run through FadeVolume. The mute methods and the level methods
 * share one map, in which an entry means that the parameter is muted.
 */
#include "engine/surfaces/sound_manager.h"

#include <map>
#include <string>

#include "engine/runtime/services.h"
#include "engine/tween/value_tweens.h"

namespace engine {
namespace {

struct Track {
  std::string database;
  std::string sound;
  SoundController controller;
};

struct SoundState {
  std::optional<Track> music;
  // Unmuted levels of the muted parameters.
  std::map<std::string, float, std::less<>> mutedLevels;
};

SoundState& State() {
  static SoundState state;
  return state;
}

}  // namespace

SoundController SoundManager::Play(std::string_view database, std::string_view sound) {
  return SoundController(Audio().Play(database, sound));
}

SoundController SoundManager::Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options) {
  return SoundController(Audio().Play(std::move(clip), options));
}

SoundController SoundManager::PlayMusic(std::string_view database, std::string_view sound, float fadeSeconds) {
  std::optional<Track>& music = State().music;
  // The last test fails once the recorded sound has ended, so asking for the same track then
  // starts it again.
  if (music && music->database == database && music->sound == sound && music->controller) return music->controller;
  StopMusic(fadeSeconds);
  SoundController started = Play(database, sound);
  // The track is recorded even when it could not play; its empty controller keeps the check above
  // from taking it for running music.
  music = Track{std::string(database), std::string(sound), started};
  if (started && fadeSeconds > 0) {
    // The sound's own volume is the fade's target, so it is read before silencing: a sound at 0.6
    // drops to 0 and climbs back to 0.6.
    float volume = started.Volume();
    started.SetVolume(0);
    FadeVolume(started, volume, fadeSeconds);
  }
  return started;
}

void SoundManager::StopMusic(float fadeSeconds) {
  std::optional<Track>& music = State().music;
  if (!music) return;
  SoundController playing = music->controller;
  // The record goes before the fade begins, so Music() no longer returns the old track while it is
  // still fading out.
  music.reset();
  if (fadeSeconds > 0) {
    FadeVolume(playing, 0, fadeSeconds);
  } else {
    playing.Stop();
  }
}

SoundController SoundManager::Music() {
  const std::optional<Track>& music = State().music;
  return music ? music->controller : SoundController();
}

void SoundManager::FadeVolume(const SoundController& sound, float to, float seconds) {
  if (!sound) return;
  // The callbacks hold their own copies of the controller, so the fade does not depend on the
  // caller keeping one.
  tween::Float([sound](float volume) { sound.SetVolume(volume); }, sound.Volume(), to, seconds)
      .SetEase(Ease::Linear)
      .InRealTime()
      .OnComplete([sound, to] {
        if (to <= 0) sound.Stop();
      });
}

void SoundManager::SetMuted(std::string_view parameter, bool muted) {
  Mixer& mixer = Audio().GetMixer();
  auto& levels = State().mutedLevels;
  auto found = levels.find(parameter);
  // Returns when the parameter is already in the wanted state. Past this line, found is a valid
  // entry whenever the call unmutes.
  if (muted == (found != levels.end())) return;
  if (muted) {
    std::optional<float> level = mixer.Parameter(parameter);
    // A parameter without a level gets no entry, so IsMuted stays false for it.
    if (!level) return;
    levels.emplace(std::string(parameter), *level);
    mixer.SetParameter(parameter, kMutedDecibels);
  } else {
    mixer.SetParameter(parameter, found->second);
    levels.erase(found);
  }
}

bool SoundManager::IsMuted(std::string_view parameter) { return State().mutedLevels.contains(parameter); }

bool SoundManager::SetLevel(std::string_view parameter, float decibels) {
  Mixer& mixer = Audio().GetMixer();
  if (!mixer.HasParameter(parameter)) return false;
  auto& levels = State().mutedLevels;
  // While muted, only the remembered level changes. With -6 remembered, setting -12 leaves the
  // mixer at kMutedDecibels, and unmuting then applies -12.
  if (auto found = levels.find(parameter); found != levels.end()) {
    found->second = decibels;
    return true;
  }
  return mixer.SetParameter(parameter, decibels);
}

std::optional<float> SoundManager::Level(std::string_view parameter) {
  const auto& levels = State().mutedLevels;
  if (auto found = levels.find(parameter); found != levels.end()) return found->second;
  return Audio().GetMixer().Parameter(parameter);
}

void SoundManager::StopAll() {
  State().music.reset();
  Audio().StopAll();
}

void SoundManager::PauseAll() { Audio().PauseAll(); }

void SoundManager::ResumeAll() { Audio().ResumeAll(); }

// Replaces the records only; it makes no call to the audio system.
void SoundManager::Reset() { State() = SoundState(); }

}  // namespace engine

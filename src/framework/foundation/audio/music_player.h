#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/surfaces/sound_controller.h"
#include "framework/foundation/audio/sound_data.h"

namespace orvix {

// Background music. The app has one current track, shared by every player in every scene: a player that starts
// its track replaces the current one, by default with a cross-fade, and a player whose track already plays leaves
// it alone. Any player can stop the current track.
class MusicPlayer : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<MusicPlayer>& type);

  void Play();
  // Stops the current track, whichever player started it.
  void Stop(bool withFading);
  engine::SoundController Play(const std::optional<SoundData>& sound) const;

  // Fades run on game time and are not cancelled by later fades. A fade-out stops the sound at its end; a fade-in
  // starts from silence.
  static void FadeIn(const engine::SoundController& controller, float endValue, float duration);
  static void FadeOut(const engine::SoundController& controller, float duration);

  // The app's current track, and the sound last sent into a fade-out.
  static const std::optional<SoundData>& PlayingMusicData();
  static engine::SoundController PlayingMusicController();
  static engine::SoundController FadingOutMusicController();

  void Start() override;
  void OnEnable() override;

  bool playWithFading = true;
  float fadingDuration = 0.5f;
  // Real seconds before the automatic start.
  float delayOnStart = 0;
  bool playOnStart = true;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  float spatialBlend = 0;
  std::optional<SoundData> musicData;
  bool initialized = false;

 private:
  void PlayWhenAsked();
  void SwitchTo(bool withFading);
};

}  // namespace orvix

#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/reflection.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/data/singleton_component.h"

namespace game {

// Turns the player's music and sound switches into the two exposed volumes of the main mixer. Every write of
// those volumes goes through here: switching a channel off ends its fade at once, while a channel that is on keeps
// a fade that is running.
class MixerController : public orvix::SingletonComponent<MixerController> {
 public:
  static void Reflect(engine::TypeInfo<MixerController>& type);

  static constexpr const char* kMusicVolume = "musicVolume";
  static constexpr const char* kSfxVolume = "sfxVolume";
  // The scene's levels unless it sets its own, in decibels.
  static constexpr float kSoundOff = -80;
  static constexpr float kSoundOn = 5;

  void Start() override;

  // Each channel at its level, or at soundOff when its switch is off.
  void SetGameSound();
  void SetMusicVolume(bool on);
  void SetSfxVolume(bool on);
  // Linear fades of a switched-on channel to a new level of its own; nothing (and no onDone) while it is off.
  void SetMusicVolume(float volume, float duration, std::function<void()> onDone = {});
  void SetSfxVolume(float volume, float duration, std::function<void()> onDone = {});

  // A fade of one exposed volume from where it stands, in real time, replacing a running fade of that volume.
  engine::Tween FadeVolume(const std::string& parameter, float to, float duration,
                           engine::Ease ease = engine::Ease::Linear);
  // At once, ending a running fade of that volume.
  void SetVolume(const std::string& parameter, float value);

  // Decibels.
  float soundOff = kSoundOff;
  float soundOn = kSoundOn;
  float currentMusicVolume = kSoundOn;
  float currentSFXVolume = kSoundOn;

 private:
  void ApplySwitch(const std::string& parameter, bool on, float level);
  bool IsFading(const std::string& parameter) const;
  void KillFade(const std::string& parameter);

  std::map<std::string, engine::Tween, std::less<>> fades_;
};

}  // namespace game

/*
 * Two kinds of request meet here: switches, which store the player's choice and then apply it, and
 * fades, which move one channel to a new level over time. The fades_ map holds the latest tween of
 * each mixer parameter, and a new write kills that entry first, so two tweens made here never push
 * the same volume. The current levels remember where each channel belongs, so switching it off and
 * on again brings back the level last given to a timed setter.
 */
#include "game/level/audio/mixer_controller.h"

#include "engine/tween/value_tweens.h"
#include "framework/startup/mixer/mixer_fader.h"
#include "game/state/user_property.h"

namespace game {

void MixerController::Reflect(engine::TypeInfo<MixerController>& type) {
  type.Base<engine::Component>()
      .Field("soundOff", &MixerController::soundOff)
      .Field("soundOn", &MixerController::soundOn)
      .Method("SetGameSound", &MixerController::SetGameSound)
      .Method("SetMusicVolume", static_cast<void (MixerController::*)(bool)>(&MixerController::SetMusicVolume))
      .Method("SetSfxVolume", static_cast<void (MixerController::*)(bool)>(&MixerController::SetSfxVolume));
}

void MixerController::Start() {
  SingletonComponent::Start();
  // The fields begin at kSoundOn; a scene that sets its own soundOn takes effect here, before the
  // switches are first applied.
  currentMusicVolume = soundOn;
  currentSFXVolume = soundOn;
  SetGameSound();
}

void MixerController::SetGameSound() {
  ApplySwitch(kMusicVolume, UserProperty::MusicOn(), currentMusicVolume);
  ApplySwitch(kSfxVolume, UserProperty::SfxOn(), currentSFXVolume);
}

void MixerController::ApplySwitch(const std::string& parameter, bool on, float level) {
  // A channel that is on and fading is already on its way: the music rising at its start, or going at its stop.
  if (on && IsFading(parameter)) return;
  // With the default levels, off writes -80 and on writes 5, or -10 if a timed setter last asked
  // for -10.
  SetVolume(parameter, on ? level : soundOff);
}

bool MixerController::IsFading(const std::string& parameter) const {
  auto running = fades_.find(parameter);
  // A finished tween stays in the map until the next write of its volume, so finding an entry does
  // not yet mean that a fade is running.
  return running != fades_.end() && running->second.IsPlaying();
}

void MixerController::SetMusicVolume(bool on) {
  UserProperty::SetMusicOn(on);
  SetGameSound();
}

void MixerController::SetSfxVolume(bool on) {
  UserProperty::SetSfxOn(on);
  SetGameSound();
}

void MixerController::SetMusicVolume(float volume, float duration, std::function<void()> onDone) {
  if (!UserProperty::MusicOn()) return;
  // Stored before the fade begins: if the player switches the channel off and on midway, it lands
  // on the new level, not the old one.
  currentMusicVolume = volume;
  FadeVolume(kMusicVolume, volume, duration).OnComplete(std::move(onDone));
}

void MixerController::SetSfxVolume(float volume, float duration, std::function<void()> onDone) {
  if (!UserProperty::SfxOn()) return;
  currentSFXVolume = volume;
  FadeVolume(kSfxVolume, volume, duration).OnComplete(std::move(onDone));
}

engine::Tween MixerController::FadeVolume(const std::string& parameter, float to, float duration, engine::Ease ease) {
  KillFade(parameter);
  // The tween outlives this call, so its setter captures a copy of the name and not the caller's
  // reference.
  std::string name = parameter;
  // Real time: sound goes on while the game's clock is stopped.
  engine::Tween fade = engine::tween::Float([name](float value) { orvix::MixerFader::SetVolume(name, value); },
                                            orvix::MixerFader::GetVolume(parameter), to, duration)
                           .SetEase(ease)
                           .InRealTime();
  fades_[parameter] = fade;
  return fade;
}

void MixerController::SetVolume(const std::string& parameter, float value) {
  KillFade(parameter);
  orvix::MixerFader::SetVolume(parameter, value);
}

void MixerController::KillFade(const std::string& parameter) {
  auto running = fades_.find(parameter);
  if (running == fades_.end()) return;
  running->second.Kill();
  fades_.erase(running);
}

}  // namespace game

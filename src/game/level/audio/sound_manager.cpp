#include "game/level/audio/sound_manager.h"

#include "engine/surfaces/sound_manager.h"
#include "engine/tween/value_tweens.h"
#include "framework/startup/mixer/mixer_fader.h"
#include "game/level/audio/mixer_controller.h"
#include "game/state/user_property.h"

namespace game {

void SoundManager::Reflect(engine::TypeInfo<SoundManager>& type) {
  type.Base<engine::Component>()
      .Field("bgSound", &SoundManager::bgSound)
      .Method("PlayOneShot", static_cast<void (SoundManager::*)(const std::string&)>(&SoundManager::PlayOneShot))
      .Method("PlayOneShot", static_cast<void (SoundManager::*)(const std::string&, float)>(&SoundManager::PlayOneShot))
      .Method("PlaySoundSfx", &SoundManager::PlaySoundSfx)
      .Method("PlayBGMusic", &SoundManager::PlayBGMusic)
      .Method("StopBGMusic", &SoundManager::StopBGMusic);
}

void SoundManager::PlayOneShot(const std::string& name) { engine::SoundManager::Play(kSfxDatabase, name); }

void SoundManager::PlayOneShot(const std::string& name, float delay) {
  engine::tween::DelayedCall(delay, [name] { engine::SoundManager::Play(kSfxDatabase, name); }).InRealTime();
}

void SoundManager::PlaySoundSfx(const std::string& name) { PlaySoundSfxReturn(name); }

engine::SoundController SoundManager::PlaySoundSfxReturn(const std::string& name) {
  if (prevSound) prevSound.Stop();
  prevSound = engine::SoundManager::Play(kSfxDatabase, name);
  return prevSound;
}

void SoundManager::PlayBGMusic() {
  if (isPlaying || !bgSound) return;
  MixerController* mixer = MixerController::Ins();
  engine::SoundManager::StopAll();
  mixer->SetVolume(MixerController::kMusicVolume, mixer->soundOff);
  bgSound->Play();
  isPlaying = true;
  // From the player's next start on; whether the running music repeats is the music sound's own setting.
  bgSound->loop = true;
  // Switched off, the music stays at soundOff until the switch sets its level.
  if (UserProperty::MusicOn()) {
    mixer->FadeVolume(MixerController::kMusicVolume, mixer->soundOn, kMusicFadeSeconds, engine::kDefaultEase);
  }
}

void SoundManager::StopBGMusic() {
  MixerController* mixer = MixerController::Ins();
  mixer->FadeVolume(MixerController::kMusicVolume, mixer->soundOff, kMusicFadeSeconds);
  // The stop does not hang on the fade: a switch or another fade of the music may end that early.
  engine::Handle<SoundManager> self(this);
  engine::tween::DelayedCall(kMusicFadeSeconds, [self] {
    engine::SoundManager::StopAll();
    if (SoundManager* manager = self.Get()) manager->isPlaying = false;
  }).InRealTime();
}

}  // namespace game

#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/surfaces/sound_controller.h"
#include "engine/tween/tween.h"
#include "framework/data/singleton_component.h"
#include "framework/foundation/audio/sound_player.h"

namespace game {

// The game's player of named sound effects and of the one background music, which starts once and then plays on
// across every view.
class SoundManager : public orvix::SingletonComponent<SoundManager> {
 public:
  static void Reflect(engine::TypeInfo<SoundManager>& type);

  // The sound database that every effect of the game comes from.
  static constexpr const char* kSfxDatabase = "Sfx";
  static constexpr float kMusicFadeSeconds = 1;

  // Effects that may overlap; the delayed form waits real seconds, so a paused level does not hold it back.
  void PlayOneShot(const std::string& name);
  void PlayOneShot(const std::string& name, float delay);
  // At most one sound started by these plays at a time: each stops the one before.
  void PlaySoundSfx(const std::string& name);
  engine::SoundController PlaySoundSfxReturn(const std::string& name);

  void PlayBGMusic();
  // Fades the music out, then stops every sound.
  void StopBGMusic();

  engine::Handle<orvix::SoundPlayer> bgSound;
  engine::SoundController prevSound;
  bool isPlaying = false;
};

}  // namespace game

/*
 * Lets scene content start sounds by handing its database and sound names to the SoundManager. The
 * play methods are reflected, so wired events can call them, and the returned controllers are
 * dropped: a sound started here is not stopped or followed from here.
 */
#include "engine/surfaces/sound_emitter.h"

#include "engine/surfaces/sound_manager.h"

namespace engine {

void SoundEmitter::Reflect(TypeInfo<SoundEmitter>& type) {
  type.Base<Component>()
      .Field("database", &SoundEmitter::database)
      .Field("sound", &SoundEmitter::sound)
      .Field("playOnStart", &SoundEmitter::playOnStart)
      .Field("music", &SoundEmitter::music)
      .Method("Play", &SoundEmitter::Play)
      .Method("PlaySound", &SoundEmitter::PlaySound)
      .Method("PlayMusic", &SoundEmitter::PlayMusic);
}

void SoundEmitter::Start() {
  // The music flag counts only for this automatic start; a wired call to Play or PlayMusic ignores
  // it.
  if (playOnStart) music ? PlayMusic() : Play();
}

void SoundEmitter::Play() { SoundManager::Play(database, sound); }

void SoundEmitter::PlaySound(std::string name) { SoundManager::Play(database, name); }

void SoundEmitter::PlayMusic() { SoundManager::PlayMusic(database, sound); }

}  // namespace engine

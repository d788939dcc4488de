#pragma once

#include <memory>
#include <string>

#include "engine/core/reflection.h"
#include "engine/surfaces/sound_controller.h"

namespace engine {
class AudioClip;
}

namespace orvix {

// Where a sound comes from, and so what playing it does.
enum class SoundSourceType {
  Database = 0,        // a named sound of a named sound database, with the database's own settings
  Clip = 1,            // a clip through a mixer group, with the player's settings
  OutsidePackage = 2,  // sounds of a package this build does not carry: nothing plays
};

// A sound as a scene names it. In content the clip is the name of a synthesised clip ("coin" for
// sounds/coin.wav), read when the scene loads; an empty mixer group is the master group.
struct SoundData {
  static void Reflect(engine::TypeInfo<SoundData>& type);

  // Whether two references name the same sound: of the same kind, with the same names and the same clip.
  bool SameSound(const SoundData& other) const;

  SoundSourceType sourceType = SoundSourceType::Database;
  std::string databaseName;
  std::string soundName;
  std::shared_ptr<const engine::AudioClip> clip;
  std::string outputMixerGroup;
};

// How a clip source plays; database sounds bring their own settings.
struct ClipSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  // Kept for content; every voice of the engine is heard flat, so it changes nothing audible.
  float spatialBlend = 0;
};

// Starts a sound by its source kind. An empty controller when nothing plays: a source of the outside package or
// of an unknown kind, a clip source without a clip, or a sound the audio system cannot start.
engine::SoundController PlaySoundData(const SoundData& sound, const ClipSettings& settings);

}  // namespace orvix

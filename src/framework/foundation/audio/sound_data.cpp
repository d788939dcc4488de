/*
 * Turns sound references in content into playable sounds. While a SoundData is read, its clip
 * field goes through the FieldCodec below, which asks FindClip for the shared clip of that name,
 * loading it on first use. PlaySoundData later picks the way to play by source kind and returns
 * the controller its caller uses to follow or stop the sound.
 */
#include "framework/foundation/audio/sound_data.h"

#include <map>
#include <string_view>

#include "engine/assets/content_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_error.h"
#include "engine/audio/mixer.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/surfaces/sound_manager.h"
#include "framework/startup/global_config.h"

namespace orvix {
namespace {

using ClipCache = std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>>;

// Every scene that names a clip shares the one read of it.
std::shared_ptr<const engine::AudioClip> FindClip(std::string_view name, engine::LoadContext& context) {
  static engine::ProcessState<ClipCache> cache;
  ClipCache& clips = cache.Get();
  // The map's transparent comparison lets a string_view be looked up without building a string.
  if (auto found = clips.find(name); found != clips.end()) return found->second;
  std::string path = "sounds/" + std::string(name) + ".wav";
  std::optional<std::filesystem::path> file = engine::content::Find(path);
  // Fail must not return, since the file is dereferenced next. A missing or unreadable clip never
  // enters the cache, so a later load tries it again.
  if (!file) context.Fail("there is no clip " + path);
  try {
    std::shared_ptr<const engine::AudioClip> clip = engine::LoadWavClip(*file);
    clips.emplace(std::string(name), clip);
    return clip;
  } catch (const engine::AudioError& error) {
    context.Fail(error.what());
  }
}

bool VerboseLog() {
  const GlobalConfig* config = GlobalConfig::Ins();
  // Logging counts as verbose while there is no config to ask.
  return !config || config->VerboseLog();
}

}  // namespace
}  // namespace orvix

namespace engine {

// This specialisation has to stand before SoundData::Reflect, which uses it for the clip field;
// the language requires it to be declared before its first use.
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
  static void Read(const Value& value, std::shared_ptr<const AudioClip>& out, LoadContext& context) {
    // Null is a valid value meaning no clip, and it also clears a clip already held. Anything else
    // but a string fails the load.
    if (value.IsNull()) {
      out.reset();
      return;
    }
    if (!value.IsString()) context.Fail("expected the name of a clip");
    out = orvix::FindClip(value.AsString(), context);
  }
  static Value Write(const std::shared_ptr<const AudioClip>& in, SaveContext&) {
    return in ? Value(in->Name()) : Value();
  }
};

}  // namespace engine

namespace orvix {

void SoundData::Reflect(engine::TypeInfo<SoundData>& type) {
  type.Field("sourceType", &SoundData::sourceType)
      .Field("databaseName", &SoundData::databaseName)
      .Field("soundName", &SoundData::soundName)
      .Field("clip", &SoundData::clip)
      .Field("outputMixerGroup", &SoundData::outputMixerGroup);
}

bool SoundData::SameSound(const SoundData& other) const {
  // Clips compare by pointer, which works for content because FindClip hands out one object per
  // name. The mixer group is left out, so two references that differ only in group count as the
  // same sound and MusicPlayer does not switch between them.
  return sourceType == other.sourceType && databaseName == other.databaseName && soundName == other.soundName &&
         clip == other.clip;
}

engine::SoundController PlaySoundData(const SoundData& sound, const ClipSettings& settings) {
  switch (sound.sourceType) {
    case SoundSourceType::Database: return engine::SoundManager::Play(sound.databaseName, sound.soundName);
    case SoundSourceType::Clip: {
      // A clip source may have no clip, as null is accepted on load, so this is an ordinary silent
      // result.
      if (!sound.clip) return {};
      engine::PlayOptions options{.volume = settings.volume, .pitch = settings.pitch, .loop = settings.loop};
      if (!sound.outputMixerGroup.empty()) options.group = sound.outputMixerGroup;
      return engine::SoundManager::Play(sound.clip, options);
    }
    case SoundSourceType::OutsidePackage:
      if (VerboseLog()) engine::LogInfo("Play sound {} from an outside package", sound.soundName);
      return {};
  }
  return {};
}

}  // namespace orvix

/*
 * Turns a folder of JSON files into mixer groups and sound databases, refusing unknown fields and
 * wrong types with an AudioError that names the file and the path inside it. LoadAudioContent
 * lists the files, reads the mixer layout first, then makes one database per remaining file.
 * LoadSoundDatabase passes each entry to ReadSound, which resolves clips through the shared
 * ClipLibrary and checks the group against the mixer. A Place travels down beside the values and
 * grows by one key or index per level.
 */
#include "engine/audio/audio_content.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/audio_error.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"
#include "engine/core/value.h"

namespace engine {

namespace {

constexpr std::string_view kMixerFile = "mixer.json";

// Where in which file a value sits, for messages.
struct Place {
  // A reference, so the file path must outlive every Place made from it.
  const std::filesystem::path& file;
  std::string path;

  // Child("pitch") of "/sounds/click" gives "/sounds/click/pitch"; the starting path is empty, so
  // each step brings its own slash.
  Place Child(std::string_view key) const { return Place{file, fmt::format("{}/{}", path, key)}; }
  Place Item(std::size_t index) const { return Place{file, fmt::format("{}/{}", path, index)}; }

  [[noreturn]] void Fail(std::string_view message) const {
    throw AudioError(fmt::format("{}: {}: {}", file.string(), path.empty() ? "/" : path, message));
  }
};

Value ReadJson(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw AudioError(fmt::format("Cannot open {}", file.string()));
  std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  try {
    return ParseJson(text);
  } catch (const JsonError& error) {
    throw AudioError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

void CheckObject(const Value& value, const Place& place, std::initializer_list<std::string_view> fields) {
  if (!value.IsObject()) place.Fail("expected an object");
  for (const auto& [key, member] : value.AsObject()) {
    // Many fields are optional, so without this check a misspelt one would be ignored silently.
    if (std::ranges::find(fields, key) == fields.end()) place.Child(key).Fail("unknown field");
  }
}

std::string ReadText(const Value& value, const Place& place) {
  if (!value.IsString()) place.Fail("expected text");
  return value.AsString();
}

float ReadNumber(const Value& value, const Place& place) {
  if (!value.IsNumber()) place.Fail("expected a number");
  return static_cast<float>(value.AsFloat());
}

int ReadCount(const Value& value, const Place& place) {
  // The range is tested on the parsed integer, before the cast to int could cut it.
  if (!value.IsInt() || value.AsInt() < 0 || value.AsInt() > 1'000'000) {
    place.Fail("expected a whole number from 0");
  }
  return static_cast<int>(value.AsInt());
}

// One text or a list of texts.
std::vector<std::string> ReadNames(const Value& value, const Place& place) {
  // A lone text becomes a list of one, so callers handle a single form.
  if (value.IsString()) return {value.AsString()};
  if (!value.IsArray()) place.Fail("expected text or a list of texts");
  std::vector<std::string> names;
  for (std::size_t i = 0; i < value.Size(); ++i) names.push_back(ReadText(value[i], place.Item(i)));
  return names;
}

void ReadPitch(const Value& value, const Place& place, SoundDefinition& sound) {
  if (value.IsNumber()) {
    // A single number is a range with equal ends.
    sound.pitchMin = sound.pitchMax = ReadNumber(value, place);
  } else if (value.IsArray() && value.Size() == 2) {
    sound.pitchMin = ReadNumber(value[0], place.Item(0));
    sound.pitchMax = ReadNumber(value[1], place.Item(1));
  } else {
    place.Fail("expected a number or a [lowest, highest] pair");
  }
  // Written as !(x > 0) so that a NaN lower pitch fails too. [0.9, 1.1] passes; [1.1, 0.9] and [0,
  // 1] are refused.
  if (!(sound.pitchMin > 0.f) || sound.pitchMax < sound.pitchMin) place.Fail("expected pitches above 0, lowest first");
}

void ReadGroup(const Value& value, const Place& place, Mixer& mixer) {
  CheckObject(value, place, {"name", "parent", "volume", "parameters"});
  if (!value.Contains("name")) place.Fail("a group needs a name");
  std::string name = ReadText(value["name"], place.Child("name"));
  std::string parent(Mixer::kMasterGroup);
  if (value.Contains("parent")) parent = ReadText(value["parent"], place.Child("parent"));
  // Negative volumes get past this function, unlike those of sounds in ReadSound.
  float volume = value.Contains("volume") ? ReadNumber(value["volume"], place.Child("volume")) : 0.f;
  std::vector<std::string> parameters;
  if (value.Contains("parameters")) parameters = ReadNames(value["parameters"], place.Child("parameters"));
  try {
    // The group is added first, since the next calls refer to it by name.
    mixer.AddGroup(name, parent);
    mixer.SetGroupVolume(name, volume);
    for (std::string& parameter : parameters) mixer.ExposeParameter(std::move(parameter), name);
  } catch (const AudioError& error) {
    // Fail puts the file and path in front of the mixer's message.
    place.Fail(error.what());
  }
}

SoundDefinition ReadSound(const Value& value, const Place& place, const std::string& defaultGroup, ClipLibrary& clips,
                          const Mixer& mixer) {
  CheckObject(value, place, {"clips", "volume", "pitch", "group", "loop", "maxVoices", "priority"});
  SoundDefinition sound;
  // The file's default; a "group" field below replaces it.
  sound.group = defaultGroup;
  if (!value.Contains("clips")) place.Fail("a sound needs clips");
  std::vector<std::string> names = ReadNames(value["clips"], place.Child("clips"));
  if (names.empty()) place.Child("clips").Fail("a sound needs at least one clip");
  for (const std::string& name : names) {
    try {
      sound.clips.push_back(clips.Get(name));
    } catch (const AudioError& error) {
      // Reported under "clips" as a whole, even when the name came from a list.
      place.Child("clips").Fail(error.what());
    }
  }
  if (value.Contains("volume")) sound.volume = ReadNumber(value["volume"], place.Child("volume"));
  if (sound.volume < 0.f) place.Child("volume").Fail("a volume cannot be negative");
  if (value.Contains("pitch")) ReadPitch(value["pitch"], place.Child("pitch"), sound);
  if (value.Contains("group")) sound.group = ReadText(value["group"], place.Child("group"));
  // Checked after the override, so it also covers the default: a bad file-wide group is reported
  // at the first sound that relies on it.
  if (!mixer.HasGroup(sound.group)) place.Child("group").Fail(fmt::format("unknown mixer group {}", sound.group));
  if (value.Contains("loop")) {
    if (!value["loop"].IsBool()) place.Child("loop").Fail("expected true or false");
    sound.loop = value["loop"].AsBool();
  }
  if (value.Contains("maxVoices")) sound.maxVoices = ReadCount(value["maxVoices"], place.Child("maxVoices"));
  if (value.Contains("priority")) {
    if (!value["priority"].IsInt()) place.Child("priority").Fail("expected a whole number");
    sound.priority = static_cast<int>(value["priority"].AsInt());
  }
  return sound;
}

}  // namespace

void LoadMixerLayout(const std::filesystem::path& file, Mixer& mixer) {
  Value root = ReadJson(file);
  Place place{file, ""};
  CheckObject(root, place, {"groups"});
  // A layout without groups is valid and leaves the mixer as it was.
  if (!root.Contains("groups")) return;
  const Value& groups = root["groups"];
  if (!groups.IsArray()) place.Child("groups").Fail("expected a list");
  // Entries go to the mixer in list order, one at a time, so groups before a faulty one have
  // already been added when it throws.
  for (std::size_t i = 0; i < groups.Size(); ++i) ReadGroup(groups[i], place.Child("groups").Item(i), mixer);
}

SoundDatabase LoadSoundDatabase(const std::filesystem::path& file, ClipLibrary& clips, const Mixer& mixer) {
  Value root = ReadJson(file);
  Place place{file, ""};
  CheckObject(root, place, {"group", "sounds"});
  std::string group(Mixer::kMasterGroup);
  if (root.Contains("group")) group = ReadText(root["group"], place.Child("group"));
  SoundDatabase database;
  // No sounds means an empty database, not an error.
  if (!root.Contains("sounds")) return database;
  const Value& sounds = root["sounds"];
  Place soundsPlace = place.Child("sounds");
  if (!sounds.IsObject()) soundsPlace.Fail("expected an object of sounds by name");
  for (const auto& [name, sound] : sounds.AsObject()) {
    database.Add(name, ReadSound(sound, soundsPlace.Child(name), group, clips, mixer));
  }
  return database;
}

// Declared ahead because the two overloads below call it before its definition.
void LoadAudioContent(AudioSystem& audio, const std::filesystem::path& folder, ClipLibrary clips);

void LoadAudioContent(AudioSystem& audio, const std::filesystem::path& folder,
                      const std::filesystem::path& clipFolder) {
  LoadAudioContent(audio, folder, ClipLibrary(clipFolder));
}

void LoadAudioContent(AudioSystem& audio, const std::filesystem::path& folder, ClipFinder findClip) {
  LoadAudioContent(audio, folder, ClipLibrary(std::move(findClip)));
}

void LoadAudioContent(AudioSystem& audio, const std::filesystem::path& folder, ClipLibrary clips) {
  std::vector<std::filesystem::path> files;
  // A folder that cannot be opened sets this and gives an empty range; the check after the loop
  // turns that into an AudioError.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (error) throw AudioError(fmt::format("Cannot read the audio content in {}: {}", folder.string(), error.message()));
  // Directory order is unspecified; sorting adds the databases in the same order on each run.
  std::ranges::sort(files);
  // Must precede the sound files, as ReadSound refuses groups the mixer does not have. The layout
  // file is optional.
  if (std::filesystem::exists(folder / kMixerFile)) LoadMixerLayout(folder / kMixerFile, audio.GetMixer());
  for (const std::filesystem::path& file : files) {
    if (file.filename() == kMixerFile) continue;
    // The database takes the file's stem as its name: ui.json gives "ui".
    audio.AddDatabase(file.stem().string(), LoadSoundDatabase(file, clips, audio.GetMixer()));
  }
}

}  // namespace engine

#pragma once

#include <filesystem>

#include "engine/audio/clip_library.h"
#include "engine/audio/sound_database.h"

namespace engine {

class AudioSystem;
class ClipLibrary;
class Mixer;

// Audio content is JSON that designers edit; every loader throws AudioError naming the file and the path in it.

// Adds the groups of a layout file to the mixer:
//   {"groups": [{"name": "SFX", "parent": "Master", "volume": 0, "parameters": ["sfxVolume"]}]}
// "parent" defaults to the master group, "volume" (dB) to 0.
void LoadMixerLayout(const std::filesystem::path& file, Mixer& mixer);

// Reads a database file; its groups must exist in the mixer:
//   {"group": "SFX", "sounds": {"win": {"clips": ["win"], "volume": 0.8, "pitch": [0.95, 1.05],
//                                       "group": "SFX", "loop": false, "maxVoices": 2, "priority": 0}}}
// "clips" may be one name; the top "group" is the default of the sounds; "pitch" may be one number.
SoundDatabase LoadSoundDatabase(const std::filesystem::path& file, ClipLibrary& clips, const Mixer& mixer);

// A folder of audio content: "mixer.json" lays out the mixer, and every other JSON file is a database named for its
// stem, with clips read from the clip folder.
void LoadAudioContent(AudioSystem& audio, const std::filesystem::path& folder, const std::filesystem::path& clipFolder);
// The same, with clips found by name wherever the finder says (the content folders, with their overlays).
void LoadAudioContent(AudioSystem& audio, const std::filesystem::path& folder, ClipFinder findClip);

}  // namespace engine

/*
 * Checks that a folder of JSON files turns into a mixer, sound databases and clips, and that
 * faults are reported with their file and place. The fixture writes small wave files into a
 * scratch folder, and each test adds the JSON it needs. Groups have to be in the mixer before a
 * database is read, since the database's group names are checked against it. The fault tests work
 * from tables, each entry pairing a text with a fragment its error must contain.
 */
#include "engine/audio/audio_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_test_clips.h"
#include "engine/audio/audio_error.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"

namespace engine {
namespace {

using audio_test::WaveBuilder;
using audio_test::WriteFile;

// Master is named as a parent without being declared, since a mixer has that group from the start.
// InGame sets no volume, so its gain comes from SFX above it.
constexpr std::string_view kMixer = R"({
  "groups": [
    {"name": "Music", "parameters": ["musicVolume"]},
    {"name": "SFX", "parent": "Master", "volume": -6, "parameters": ["sfxVolume", "sfx"]},
    {"name": "InGame", "parent": "SFX"}
  ]
})";

class AudioContentTest : public testing::Test {
 protected:
  AudioContentTest() {
    std::filesystem::create_directories(clips());
    for (const char* name : {"tap", "tap_soft", "home"}) {
      // Three samples are enough for a valid clip: mono, 8000 Hz, 16 bits.
      WriteFile(clips() / (std::string(name) + ".wav"), WaveBuilder().Format(1, 1, 8000, 16).Data({1, 2, 3}).Build());
    }
  }

  std::filesystem::path clips() const { return folder.Path() / "clips"; }

  // Declared before audio, so it is destroyed after it and the files outlast the system that
  // loaded them.
  audio_test::ScratchFolder folder;
  AudioSystem audio{AudioOutput::Silent};
};

TEST_F(AudioContentTest, LoadsTheMixerAndEveryDatabaseOfAFolder) {
  // This file gives the mixer layout; the other JSON files become databases named after their
  // file, here "Sfx" and "Music".
  WriteFile(folder.Path() / "mixer.json", kMixer);
  WriteFile(folder.Path() / "Sfx.json", R"({
    "group": "SFX",
    "sounds": {
      "tap_object": {"clips": ["tap", "tap_soft"], "volume": 0.7, "pitch": [0.95, 1.05], "maxVoices": 3},
      "match3": {"clips": "tap", "group": "InGame", "priority": 2}
    }
  })");
  WriteFile(folder.Path() / "Music.json", R"({"sounds": {"home": {"clips": "home", "group": "Music", "loop": true}}})");
  LoadAudioContent(audio, folder.Path(), clips());

  // The layout exposes SFX under two names, and either reads the group's own volume of -6 dB.
  EXPECT_EQ(audio.GetMixer().Parameter("sfx"), -6.f);
  // InGame is at 0 dB under SFX at -6 dB, so its gain is 10^(-6/20), about 0.501.
  EXPECT_NEAR(audio.GetMixer().Gain("InGame"), 0.501f, 1e-3f);
  const SoundDefinition* tap = audio.FindDatabase("Sfx")->Find("tap_object");
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->clips.size(), 2u);
  // Taken from the group at the top of the file, since tap_object names none; match3 below
  // overrides it.
  EXPECT_EQ(tap->group, "SFX");
  EXPECT_EQ(tap->volume, 0.7f);
  EXPECT_EQ(tap->pitchMin, 0.95f);
  EXPECT_EQ(tap->pitchMax, 1.05f);
  EXPECT_EQ(tap->maxVoices, 3);
  const SoundDefinition* match = audio.FindDatabase("Sfx")->Find("match3");
  EXPECT_EQ(match->group, "InGame");
  EXPECT_EQ(match->priority, 2);
  // One sound names the clip in a list and the other as plain text, yet both hold the same clip.
  EXPECT_EQ(match->clips[0], tap->clips[0]) << "a clip is read once";
  EXPECT_TRUE(audio.Play("Music", "home").Looping());
}

TEST_F(AudioContentTest, ReportsTheFileAndPlaceOfAFault) {
  Mixer mixer;
  std::filesystem::path layout = folder.Path() / "layout.json";
  WriteFile(layout, kMixer);
  // Loaded first so that SFX and the other groups exist; the cases about "Voices" then fail for
  // the unknown name alone.
  LoadMixerLayout(layout, mixer);
  struct Case {
    std::string text;
    std::string message;
  };
  // Each text has one fault. A wrong group given for the whole file is reported at the sound that
  // inherits it, and the cut-off text fails at column 13, one past its twelve characters.
  std::vector<Case> databases = {
      {R"({"sounds": {"tap": {"clips": "tap", "volum": 1}}})", "/sounds/tap/volum: unknown field"},
      {R"({"sounds": {"tap": {"clips": "tap", "group": "Voices"}}})", "/sounds/tap/group: unknown mixer group Voices"},
      {R"({"group": "Voices", "sounds": {"tap": {"clips": "tap"}}})", "/sounds/tap/group: unknown mixer group Voices"},
      {R"({"sounds": {"tap": {"clips": ["tap", "gone"]}}})", "gone.wav"},
      {R"({"sounds": {"tap": {"clips": []}}})", "/sounds/tap/clips: a sound needs at least one clip"},
      {R"({"sounds": {"tap": {"volume": 1}}})", "/sounds/tap: a sound needs clips"},
      {R"({"sounds": {"tap": {"clips": "tap", "pitch": [1.2, 0.8]}}})", "/sounds/tap/pitch"},
      {R"({"sounds": {"tap": {"clips": "../../secret"}}})", "a clip is named by its file name alone"},
      {R"({"sounds": {"tap": {"clips": "tap", "maxVoices": -1}}})", "/sounds/tap/maxVoices"},
      {R"({"sounds": {"tap": {"clips": 3}}})", "/sounds/tap/clips: expected text"},
      {R"({"sounds": [)", "line 1, column 13"},
  };
  std::filesystem::path file = folder.Path() / "Sfx.json";
  ClipLibrary library(clips());
  for (const Case& c : databases) {
    WriteFile(file, c.text);
    try {
      LoadSoundDatabase(file, library, mixer);
      // Reached when nothing was thrown; the text is printed because the loop gives no other sign
      // of which case it was.
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const AudioError& error) {
      std::string message = error.what();
      EXPECT_NE(message.find("Sfx.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
  // These are loaded on top of kMixer, so sfxVolume is already taken when the third case exposes
  // it again.
  std::vector<Case> layouts = {
      {R"({"groups": [{"name": "A"}, {"name": "A"}]})", "/groups/1: The mixer group A exists already"},
      {R"({"groups": [{"name": "A", "parent": "B"}]})", "/groups/0: The mixer group A has an unknown parent B"},
      {R"({"groups": [{"name": "A", "parameters": ["sfxVolume"]}]})", "/groups/0: The mixer parameter sfxVolume"},
      {R"({"groups": [{"parent": "SFX"}]})", "/groups/0: a group needs a name"},
      {R"({"group": []})", "/group: unknown field"},
  };
  for (const Case& c : layouts) {
    // A new mixer for each case, since loading kMixer twice into one would fail on its duplicate
    // groups.
    Mixer fresh;
    // The case before left its faulty text in this file, so the good layout is written again.
    WriteFile(layout, kMixer);
    LoadMixerLayout(layout, fresh);
    WriteFile(layout, c.text);
    try {
      LoadMixerLayout(layout, fresh);
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const AudioError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace engine

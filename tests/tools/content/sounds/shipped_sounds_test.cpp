/*
 * Checks the sounds that the build made from the shipped descriptions. The first test pairs each
 * description with the WAV file of the same name and measures its samples; the second loads the
 * sound library into a silent audio system and starts each sound in two databases. Both read
 * relative paths and need the built files in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_content.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_file.h"
#include "sound_description_file.h"

namespace synth {
namespace {

// Tests run in the build folder, beside the content and what the build made of it.
const std::filesystem::path kDescriptions = "content/sounds";
const std::filesystem::path kBuilt = "built/sounds";

// Samples of all channels are interleaved: in a stereo clip, frame 3 of channel 1 is at index 3 *
// 2 + 1 = 7.
int At(const engine::AudioClip& clip, std::int64_t frame, int channel) {
  return clip.Samples()[static_cast<std::size_t>(frame * clip.Channels() + channel)];
}

// Each built sound stays below full scale, carries no offset, and starts and ends without a click: a one-shot at
// silence, a loop where it began.
TEST(ShippedSoundsTest, EveryBuiltSoundIsCleanAndInBounds) {
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kDescriptions)) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().filename().string());
    // A description with a tune is held to the rule for loops, any other to the rule for
    // one-shots.
    bool loops = LoadSoundDescription(entry.path()).tune.has_value();
    std::shared_ptr<const engine::AudioClip> clip =
        engine::LoadWavClip(kBuilt / (entry.path().stem().string() + ".wav"));
    // Must stop the test, as the code below divides by the frame count and reads the first and
    // last frame.
    ASSERT_GT(clip->FrameCount(), 0);
    for (int channel = 0; channel < clip->Channels(); ++channel) {
      int loudest = 0;
      int largestStep = 0;
      double sum = 0.0;
      for (std::int64_t frame = 0; frame < clip->FrameCount(); ++frame) {
        int sample = At(*clip, frame, channel);
        loudest = std::max(loudest, std::abs(sample));
        if (frame > 0) largestStep = std::max(largestStep, std::abs(sample - At(*clip, frame - 1, channel)));
        sum += sample;
      }
      EXPECT_LT(loudest, 32767 * 0.99);
      // The mean must stay within a thousandth of full scale, about 32 sample units either way.
      EXPECT_LT(std::abs(sum / static_cast<double>(clip->FrameCount()) / 32768.0), 0.001);
      int first = At(*clip, 0, channel);
      int last = At(*clip, clip->FrameCount() - 1, channel);
      if (loops) {
        // Jumping from the last frame back to the first may be no larger than the largest step
        // inside the clip, so the seam does not stand out.
        EXPECT_LE(std::abs(first - last), largestStep);
      } else {
        // The end is held closer to silence than the start: 16 units against 200.
        EXPECT_LE(std::abs(first), 200);
        EXPECT_LE(std::abs(last), 16);
      }
    }
    ++checked;
  }
  // Fails if no description was found, when the loop would have checked nothing.
  EXPECT_GT(checked, 0);
}

TEST(ShippedSoundsTest, TheSoundLibraryLoadsAndPlays) {
  engine::AudioSystem audio(engine::AudioOutput::Silent);
  engine::LoadAudioContent(audio, kDescriptions / "library", kBuilt);
  ASSERT_TRUE(audio.GetMixer().HasParameter("musicVolume"));
  ASSERT_TRUE(audio.GetMixer().HasParameter("sfxVolume"));
  for (const char* name : {"Sfx", "Music"}) {
    const engine::SoundDatabase* database = audio.FindDatabase(name);
    ASSERT_NE(database, nullptr) << name;
    for (const auto& [sound, definition] : database->Sounds()) {
      EXPECT_TRUE(audio.Play(name, sound)) << name << "/" << sound;
      // Stopped at once, so that sounds started earlier do not add up while the loop runs through
      // the database.
      audio.StopAll();
    }
  }
  EXPECT_TRUE(audio.Play("Music", "home").Looping());
}

}  // namespace
}  // namespace synth

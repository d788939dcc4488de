/*
 * Checks the WAV reader: the layouts ParseWav accepts, what the resulting AudioClip reports, and
 * that unplayable input raises an AudioError. WaveBuilder assembles a file in memory chunk by
 * chunk, which lets a test put the data before the format or leave a chunk out. LoadWavClip is
 * tried on a real file in a scratch folder.
 */
#include "engine/audio/wav_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "audio_test_clips.h"
#include "engine/audio/audio_error.h"

namespace engine {
namespace {

using audio_test::WaveBuilder;

// RIFF pads a chunk of odd length to an even one, so a reader that skips just these three bytes
// would start the next chunk one byte early. As a "fmt " chunk the same bytes are too short to
// describe a format.
const std::vector<std::byte> kOddChunk = {std::byte{1}, std::byte{2}, std::byte{3}};

TEST(WavFileTest, ReadsMonoPastOtherChunksOfOddLength) {
  std::vector<std::byte> file =
      WaveBuilder().Chunk("LIST", kOddChunk).Format(1, 1, 22050, 16).Data({0, 32767, -32768, -1}).Build();
  AudioClip clip = ParseWav(file, "tap");
  EXPECT_EQ(clip.Name(), "tap");
  EXPECT_EQ(clip.SampleRate(), 22050);
  EXPECT_EQ(clip.Channels(), 1);
  // The two extremes and -1 show that sign and byte order survive the reading.
  EXPECT_EQ(std::vector(clip.Samples().begin(), clip.Samples().end()),
            (std::vector<std::int16_t>{0, 32767, -32768, -1}));
}

TEST(WavFileTest, ReadsExtensibleStereoWithTheDataFirst) {
  // 0xFFFE marks the extensible format, where the real sample format stands in an added field,
  // here 1 for PCM. Six samples on two channels make three frames.
  std::vector<std::byte> file = WaveBuilder().Data({1, 2, 3, 4, 5, 6}).Format(0xFFFE, 2, 44100, 16, 1).Build();
  AudioClip clip = ParseWav(file, "music");
  EXPECT_EQ(clip.Channels(), 2);
  EXPECT_EQ(clip.FrameCount(), 3);
  EXPECT_DOUBLE_EQ(clip.Duration(), 3.0 / 44100);
}

TEST(WavFileTest, RejectsWhatCannotPlay) {
  struct Case {
    std::string what;
    std::vector<std::byte> file;
  };
  std::vector<Case> cases = {
      {"big-endian", WaveBuilder().Format(1, 1, 8000, 16).Data({1}).Build("RIFX")},
      {"8-bit", WaveBuilder().Format(1, 1, 8000, 8).Data({1}).Build()},
      {"float", WaveBuilder().Format(3, 1, 8000, 32).Data({1, 2}).Build()},
      {"extensible float", WaveBuilder().Format(0xFFFE, 1, 8000, 16, 3).Data({1}).Build()},
      {"three channels", WaveBuilder().Format(1, 3, 8000, 16).Data({1, 2, 3}).Build()},
      {"no data", WaveBuilder().Format(1, 1, 8000, 16).Build()},
      {"no format", WaveBuilder().Data({1}).Build()},
      {"short format", WaveBuilder().Chunk("fmt ", kOddChunk).Data({1}).Build()},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    try {
      ParseWav(c.file, "broken");
      // Without this, a file that parses without an error would pass unnoticed.
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const AudioError& error) {
      // The message has to carry the name given to ParseWav, so that a log tells which clip
      // failed.
      EXPECT_NE(std::string(error.what()).find("broken"), std::string::npos) << c.what << ": " << error.what();
    }
  }
}

TEST(WavFileTest, LoadsAFileNamedForItsStem) {
  audio_test::ScratchFolder folder;
  std::filesystem::path path = folder.Path() / "win.wav";
  audio_test::WriteFile(path, WaveBuilder().Format(1, 1, 8000, 16).Data({7, 8}).Build());
  std::shared_ptr<const AudioClip> clip = LoadWavClip(path);
  EXPECT_EQ(clip->Name(), "win");
  EXPECT_EQ(clip->FrameCount(), 2);
  std::filesystem::remove(path);
  // A missing file throws as a malformed one does; callers get no null clip to test for.
  EXPECT_THROW(LoadWavClip(path), AudioError);
}

}  // namespace
}  // namespace engine

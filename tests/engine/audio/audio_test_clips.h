/*
 * Gives the audio tests their input: clips made in memory, wave files assembled byte by byte, and
 * a scratch folder to put files in. WaveBuilder's Format, Data and Chunk each append to one buffer
 * in call order, and Build wraps that buffer in the file header. The result goes to disk through
 * the byte overload of WriteFile, usually into a ScratchFolder that deletes itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace audio_test {

// A clip of a quiet tone at a low rate, so tests can reason in round seconds.
inline std::shared_ptr<const engine::AudioClip> MakeClip(double seconds, std::string name = "tone", int channels = 1) {
  // At 1000 frames a second, 0.25 seconds is 250 frames.
  constexpr int kRate = 1000;
  auto frames = static_cast<std::size_t>(std::lround(seconds * kRate));
  std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
  // A sawtooth rising from -1000 to 900 over 20 samples, which is 50 Hz in mono. The index runs
  // over interleaved samples, so in stereo the channels hold different values.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 20) * 100 - 1000);
  return std::make_shared<const engine::AudioClip>(std::move(name), kRate, channels, std::move(samples));
}

// Builds wave files chunk by chunk, so each test shows the layout it feeds in.
class WaveBuilder {
 public:
  WaveBuilder& Chunk(std::string_view tag, const std::vector<std::byte>& payload) {
    Text(chunks_, tag);
    Number(chunks_, payload.size(), 4);
    chunks_.insert(chunks_.end(), payload.begin(), payload.end());
    // Chunks start on even offsets, so an odd payload gets a padding byte that the size field
    // leaves out: 3 bytes are stored as size 3 followed by 4 bytes.
    if (payload.size() % 2 == 1) chunks_.push_back(std::byte{0});
    return *this;
  }

  WaveBuilder& Format(std::uint16_t tag, int channels, int rate, int bits, std::uint16_t subFormat = 0) {
    std::vector<std::byte> payload;
    Number(payload, tag, 2);
    Number(payload, channels, 2);
    Number(payload, rate, 4);
    // Bytes per second, then bytes per frame: mono at 8000 Hz and 16 bits gives 16000 and 2.
    Number(payload, rate * channels * bits / 8, 4);
    Number(payload, channels * bits / 8, 2);
    Number(payload, bits, 2);
    // The extensible format carries its real format tag in the first two bytes of a GUID. The
    // extension is 22 bytes long: 2 for the bits, 4 for the channel mask and 16 for the GUID.
    if (tag == 0xFFFE) {
      Number(payload, 22, 2);
      Number(payload, bits, 2);
      Number(payload, 3, 4);
      Number(payload, subFormat, 2);
      payload.resize(payload.size() + 14);  // the rest of the format's GUID
    }
    return Chunk("fmt ", payload);
  }

  WaveBuilder& Data(const std::vector<std::int16_t>& samples) {
    std::vector<std::byte> payload;
    for (std::int16_t sample : samples) Number(payload, static_cast<std::uint16_t>(sample), 2);
    return Chunk("data", payload);
  }

  std::vector<std::byte> Build(std::string_view riff = "RIFF") const {
    std::vector<std::byte> file;
    Text(file, riff);
    // The size covers the "WAVE" tag and the chunks, but not the eight bytes of tag and size
    // before them.
    Number(file, chunks_.size() + 4, 4);
    Text(file, "WAVE");
    file.insert(file.end(), chunks_.begin(), chunks_.end());
    return file;
  }

 private:
  static void Text(std::vector<std::byte>& out, std::string_view text) {
    for (char c : text) out.push_back(static_cast<std::byte>(c));
  }
  static void Number(std::vector<std::byte>& out, std::uint64_t value, int size) {
    // Lowest byte first, as wave files require: 8000 is 0x1F40 and goes out as 40 1F. Bits beyond
    // size bytes are dropped.
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
  }

  std::vector<std::byte> chunks_;
};

inline void WriteFile(const std::filesystem::path& path, std::string_view text) { std::ofstream(path) << text; }

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::byte>& bytes) {
  // Binary mode keeps bytes that look like line ends from being translated on some platforms.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

// An empty folder of the running test's own, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    // There is a current test only while one runs, so a ScratchFolder belongs in a test or its
    // fixture, not in a global.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::path(testing::TempDir()) / (std::string(test->test_suite_name()) + "." + test->name());
    // Clears what an aborted run may have left, since its destructor never ran.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  // A copy would delete the folder on its own destruction while the original still used it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace audio_test

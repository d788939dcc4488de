#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded 16-bit sound, interleaved when it has two channels. Clips are shared, immutable and outlive every voice
// that plays them.
class AudioClip {
 public:
  // Throws AudioError for a rate or channel count the players cannot take, or samples that do not fill whole frames.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  std::span<const std::int16_t> Samples() const { return samples_; }
  std::int64_t FrameCount() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
  double Duration() const { return static_cast<double>(FrameCount()) / sampleRate_; }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<std::int16_t> samples_;
};

}  // namespace engine

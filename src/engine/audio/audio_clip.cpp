/*
 * Checks decoded samples once, at construction, so the frame count and duration in the header can
 * divide by channels and rate without testing for zero.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include "engine/audio/audio_error.h"

namespace engine {

namespace {

constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 192000;

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
  if (channels_ != 1 && channels_ != 2) {
    throw AudioError(fmt::format("Clip {}: {} channels; only mono and stereo play", name_, channels_));
  }
  if (sampleRate_ < kMinSampleRate || sampleRate_ > kMaxSampleRate) {
    throw AudioError(fmt::format("Clip {}: sample rate {} is out of range", name_, sampleRate_));
  }
  // The channel check above keeps this divisor from being zero. Seven stereo samples leave a
  // remainder of 1 and are refused.
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
    throw AudioError(fmt::format("Clip {}: the samples do not fill whole frames", name_));
  }
}

}  // namespace engine

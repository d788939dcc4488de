#pragma once

#include <cstdint>
#include <vector>

namespace synth {

// Stereo samples being mixed. A looping buffer folds whatever runs past its end back into its beginning, so tails
// carry across the loop's seam; any other buffer drops it.
class MixBuffer {
 public:
  MixBuffer(int sampleRate, std::int64_t frames, bool wraps)
      : sampleRate_(sampleRate), wraps_(wraps), left_(static_cast<std::size_t>(frames)), right_(left_.size()) {}

  void Add(std::int64_t frame, double left, double right) {
    auto size = static_cast<std::int64_t>(left_.size());
    if (wraps_ && size > 0) frame %= size;
    if (frame < 0 || frame >= size) return;
    left_[static_cast<std::size_t>(frame)] += left;
    right_[static_cast<std::size_t>(frame)] += right;
  }

  int SampleRate() const { return sampleRate_; }
  bool Wraps() const { return wraps_; }
  std::int64_t Frames() const { return static_cast<std::int64_t>(left_.size()); }
  std::vector<double>& Left() { return left_; }
  std::vector<double>& Right() { return right_; }

 private:
  int sampleRate_;
  bool wraps_;
  std::vector<double> left_;
  std::vector<double> right_;
};

}  // namespace synth

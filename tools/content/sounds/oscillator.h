#pragma once

#include <cstdint>

#include "sound_description.h"

namespace synth {

// One periodic wave, or white noise. Square and saw are band-limited at their edges, which keeps them from sounding
// harsh and aliased at high pitches.
class Oscillator {
 public:
  Oscillator(Wave wave, double duty, std::uint32_t seed, double phase = 0.0);

  // The next sample in [-1, 1]; the phase moves on by frequency / sample rate.
  double Next(double phaseStep);

 private:
  double NextNoise();

  Wave wave_;
  double duty_;
  double phase_;
  std::uint32_t noiseState_;
};

}  // namespace synth

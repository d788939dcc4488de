/*
 * Produces a wave one sample per call: Next takes the current phase, moves it on and wraps it to
 * stay below 1, while noise ignores the phase and steps its own integer state.
 */
#include "oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Rounds off a jump of the wave that falls within one step of the phase.
double EdgeCorrection(double phase, double step) {
  // At phase 0 this gives -1, which brings a saw from -1 to 0, the middle of its jump. With a
  // phase in [0, 1), a step of 0 meets neither branch, so nothing divides by it.
  if (phase < step) {
    double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

// Zero would stay zero through NextNoise's shifts and xors, so that seed becomes 1.
Oscillator::Oscillator(Wave wave, double duty, std::uint32_t seed, double phase)
    : wave_(wave), duty_(std::clamp(duty, 0.05, 0.95)), phase_(phase), noiseState_(seed == 0 ? 1 : seed) {}

double Oscillator::Next(double phaseStep) {
  if (wave_ == Wave::Noise) return NextNoise();
  double step = std::clamp(phaseStep, 0.0, 0.5);
  double phase = phase_;
  phase_ += step;
  phase_ -= std::floor(phase_);
  switch (wave_) {
    case Wave::Sine: return std::sin(2.0 * std::numbers::pi * phase);
    case Wave::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Saw: return 2.0 * phase - 1.0 - EdgeCorrection(phase, step);
    case Wave::Square: {
      double falling = phase + 1.0 - duty_;
      falling -= std::floor(falling);
      return (phase < duty_ ? 1.0 : -1.0) + EdgeCorrection(phase, step) - EdgeCorrection(falling, step);
    }
    case Wave::Noise: break;
  }
  return 0.0;
}

double Oscillator::NextNoise() {
  noiseState_ ^= noiseState_ << 13;
  noiseState_ ^= noiseState_ >> 17;
  noiseState_ ^= noiseState_ << 5;
  return static_cast<double>(noiseState_) / 2147483647.5 - 1.0;
}

}  // namespace synth

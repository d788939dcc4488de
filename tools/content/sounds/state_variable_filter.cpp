/*
 * Filters one sample per call and carries two state values to the next, so samples must arrive in
 * order and each signal needs its own instance.
 */
#include "state_variable_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

double StateVariableFilter::Process(double input, double cutoff, double resonance) {
  if (kind_ == FilterKind::None) return input;
  // Stays below half the sample rate, where the tangent blows up.
  double frequency = std::clamp(cutoff, 10.0, 0.45 * sampleRate_);
  double g = std::tan(std::numbers::pi * frequency / sampleRate_);
  double k = 1.0 / std::clamp(resonance, 0.3, 20.0);
  double a1 = 1.0 / (1.0 + g * (g + k));
  double a2 = g * a1;
  double a3 = g * a2;
  double v3 = input - low_;
  double band = a1 * band_ + a2 * v3;
  double low = low_ + a2 * band_ + a3 * v3;
  // Runs after low is computed, which still reads the old band_.
  band_ = 2.0 * band - band_;
  low_ = 2.0 * low - low_;
  switch (kind_) {
    case FilterKind::Lowpass: return low;
    case FilterKind::Bandpass: return band;
    case FilterKind::Highpass: return input - k * band - low;
    case FilterKind::None: break;
  }
  return input;
}

}  // namespace synth

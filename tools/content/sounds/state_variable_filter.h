#pragma once

#include "sound_description.h"

namespace synth {

// A two-pole filter that stays stable while its cutoff moves, so sweeps do not blow up or click.
class StateVariableFilter {
 public:
  StateVariableFilter(FilterKind kind, int sampleRate) : kind_(kind), sampleRate_(sampleRate) {}

  double Process(double input, double cutoff, double resonance);

 private:
  FilterKind kind_;
  int sampleRate_;
  double low_ = 0.0;
  double band_ = 0.0;
};

}  // namespace synth

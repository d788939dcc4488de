/*
 * Converts between decibels and linear amplitude, where 20 dB is a factor of ten: -20 dB gives a
 * gain of 0.1.
 */
#include "engine/audio/decibels.h"

#include <algorithm>
#include <cmath>

namespace engine {

float DecibelsToGain(float decibels) {
  if (!(decibels > kSilentDecibels)) return 0.f;
  return std::pow(10.f, std::min(decibels, kMaxDecibels) / 20.f);
}

float GainToDecibels(float gain) {
  // The negation also sends NaN to silence and keeps zero and negative gains away from the
  // logarithm.
  if (!(gain > 0.f)) return kSilentDecibels;
  return std::clamp(20.f * std::log10(gain), kSilentDecibels, kMaxDecibels);
}

}  // namespace engine

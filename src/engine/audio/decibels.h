#pragma once

namespace engine {

// Mixer levels are decibels: 0 dB is full volume, and kSilentDecibels or below is off.
inline constexpr float kSilentDecibels = -80.f;
inline constexpr float kMaxDecibels = 24.f;

// A linear gain; exactly 0 at or below kSilentDecibels. Levels above kMaxDecibels count as kMaxDecibels, and a level
// that is not a number counts as off.
float DecibelsToGain(float decibels);
// The level of a linear gain, kSilentDecibels for silence.
float GainToDecibels(float gain);

}  // namespace engine

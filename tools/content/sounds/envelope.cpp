/*
 * Computes a note's loudness as a pure function of time, with no state between calls: the release
 * scales whatever level the held curve had reached when the hold ended.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

double HeldLevel(const Envelope& envelope, double seconds) {
  double attack = std::max(envelope.attack, kMinAttack);
  if (seconds < attack) {
    // The squared sine starts and ends flat; with an attack of 0.01, 0.005 seconds gives 0.5.
    double rise = std::sin(0.5 * std::numbers::pi * seconds / attack);
    return rise * rise;
  }
  double sustain = std::clamp(envelope.sustain, 0.0, 1.0);
  double decay = std::max(envelope.decay, 0.0);
  if (decay == 0.0 || seconds >= attack + decay) return sustain;
  double remaining = 1.0 - (seconds - attack) / decay;
  return sustain + (1.0 - sustain) * remaining * remaining;
}

}  // namespace

double EnvelopeLevel(const Envelope& envelope, double seconds, double heldSeconds) {
  if (seconds < 0.0) return 0.0;
  if (seconds < heldSeconds) return HeldLevel(envelope, seconds);
  double release = std::max(envelope.release, kMinRelease);
  double remaining = 1.0 - (seconds - heldSeconds) / release;
  if (remaining <= 0.0) return 0.0;
  // Released at 0.5 in mid-attack, the level halfway through the release is 0.5 * 0.25 = 0.125.
  return HeldLevel(envelope, heldSeconds) * remaining * remaining;
}

double EnvelopeLength(const Envelope& envelope, double heldSeconds) {
  return std::max(heldSeconds, 0.0) + std::max(envelope.release, kMinRelease);
}

}  // namespace synth

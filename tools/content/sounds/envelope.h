#pragma once

#include "sound_description.h"

namespace synth {

// Shortest attack and release; anything quicker clicks.
inline constexpr double kMinAttack = 0.002;
inline constexpr double kMinRelease = 0.005;

// The level of a note held for heldSeconds, at seconds from its start: a smooth rise, a fall to the sustain level,
// and after the hold a fall to silence over the release. Continuous everywhere, also when the hold cuts the attack
// or the decay short.
double EnvelopeLevel(const Envelope& envelope, double seconds, double heldSeconds);

// How long a note held for heldSeconds sounds in all.
double EnvelopeLength(const Envelope& envelope, double heldSeconds);

}  // namespace synth

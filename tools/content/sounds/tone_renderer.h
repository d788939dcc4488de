#pragma once

#include "mix_buffer.h"
#include "sound_description.h"

namespace synth {

// One sounding of a tone: its pitch, where it starts, how long it is held before its release, and its pitch steps.
struct Sounding {
  double frequency = 440.0;
  double startSeconds = 0.0;
  double heldSeconds = 0.1;
  const Steps* steps = nullptr;
};

// Adds the sounding, release included, to the buffer.
void RenderTone(const Tone& tone, const Sounding& sounding, MixBuffer& out);

// When the sounding has fallen silent, counted from the start of the sound.
double SoundingEnd(const Tone& tone, const Sounding& sounding);

}  // namespace synth

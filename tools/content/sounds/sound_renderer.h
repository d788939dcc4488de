#pragma once

#include <cstdint>
#include <vector>

#include "sound_description.h"

namespace synth {

// 16-bit samples, interleaved when stereo.
struct PcmSound {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;

  std::int64_t Frames() const { return static_cast<std::int64_t>(samples.size()) / channels; }
};

// Renders a description: its layers and tune mixed, echoed, freed of any offset and scaled so the loudest sample
// sits at the description's peak. A tune's sound is exactly one loop long and joins up seamlessly. Stereo only when
// some tone is panned. Throws SynthError for a description that cannot sound.
PcmSound RenderSound(const SoundDescription& description);

}  // namespace synth

#pragma once

#include <filesystem>
#include <string_view>

#include "sound_description.h"

namespace synth {

// Reads a sound description. Every fault, unknown fields included, throws SynthError naming the file and the place
// in it, such as "win.json: /layers/1/envelope/attack: expected a number from 0".
SoundDescription ParseSoundDescription(std::string_view json, std::string_view fileName);
SoundDescription LoadSoundDescription(const std::filesystem::path& file);

}  // namespace synth

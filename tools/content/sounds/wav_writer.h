#pragma once

#include <filesystem>

#include "sound_renderer.h"

namespace synth {

// Writes a 16-bit PCM wave file, replacing the file only once it is complete.
void WriteWav(const std::filesystem::path& file, const PcmSound& sound);

}  // namespace synth

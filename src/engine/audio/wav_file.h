#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// Reads a RIFF wave file of 16-bit PCM, mono or stereo. Chunks other than the format and the data are skipped.
// Throws AudioError, naming the clip, for anything else.
AudioClip ParseWav(std::span<const std::byte> bytes, std::string name);

// The clip is named for the file's stem.
std::shared_ptr<const AudioClip> LoadWavClip(const std::filesystem::path& path);

}  // namespace engine

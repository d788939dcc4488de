// Turns one sound description into a wave file: synthesize_sound DESCRIPTION.json OUTPUT.wav
#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <filesystem>

#include "sound_description_file.h"
#include "sound_renderer.h"
#include "wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: {} DESCRIPTION.json OUTPUT.wav\n", argv[0]);
    // Exit code 2 marks wrong usage, 1 a description or output that failed.
    return 2;
  }
  try {
    synth::PcmSound sound = synth::RenderSound(synth::LoadSoundDescription(argv[1]));
    std::filesystem::path output = argv[2];
    // A bare name such as out.wav has no parent to create; otherwise missing directories are made
    // before WriteWav runs.
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
    synth::WriteWav(output, sound);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}

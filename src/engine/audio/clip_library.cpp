#include "engine/audio/clip_library.h"

#include "engine/audio/wav_file.h"

namespace engine {

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name) {
  auto found = clips_.find(name);
  if (found != clips_.end()) return found->second;
  std::shared_ptr<const AudioClip> clip = LoadWavClip(folder_ / (std::string(name) + ".wav"));
  clips_.emplace(std::string(name), clip);
  return clip;
}

}  // namespace engine

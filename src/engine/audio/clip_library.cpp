/*
 * Loads a clip on its first request and shares it from then on; both constructors end in a finder,
 * so Get has a single way to turn a name into a path.
 */
#include "engine/audio/clip_library.h"

#include "engine/audio/audio_error.h"
#include "engine/audio/wav_file.h"

namespace engine {

ClipLibrary::ClipLibrary(std::filesystem::path folder)
    : finder_([folder = std::move(folder)](std::string_view name) { return folder / (std::string(name) + ".wav"); }) {}

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name) {
  auto found = clips_.find(name);
  if (found != clips_.end()) return found->second;
  // Names come from content files; none may reach outside the clip folder.
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name == "." || name == "..") {
    throw AudioError("a clip is named by its file name alone, not \"" + std::string(name) + "\"");
  }
  // If loading throws, nothing has been stored, so the next request tries the file again.
  std::shared_ptr<const AudioClip> clip = LoadWavClip(finder_(name));
  clips_.emplace(std::string(name), clip);
  return clip;
}

}  // namespace engine

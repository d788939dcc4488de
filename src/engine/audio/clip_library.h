#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;

// Where the wave file of a clip name is.
using ClipFinder = std::function<std::filesystem::path(std::string_view name)>;

// Wave files by name, each read once and shared: NAME.wav of one folder, or wherever a finder says.
class ClipLibrary {
 public:
  explicit ClipLibrary(std::filesystem::path folder);
  explicit ClipLibrary(ClipFinder finder) : finder_(std::move(finder)) {}

  // The clip in NAME.wav; throws AudioError when it cannot be read.
  std::shared_ptr<const AudioClip> Get(std::string_view name);

 private:
  ClipFinder finder_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine

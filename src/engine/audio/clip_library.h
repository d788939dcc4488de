#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;

// The wave files of one folder by name, each read once and shared.
class ClipLibrary {
 public:
  explicit ClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The clip in NAME.wav; throws AudioError when it cannot be read.
  std::shared_ptr<const AudioClip> Get(std::string_view name);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine

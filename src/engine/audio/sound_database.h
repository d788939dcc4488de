#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/mixer.h"

namespace engine {

class AudioClip;

// One named sound: a clip picked at random from its list each time it plays.
struct SoundDefinition {
  std::vector<std::shared_ptr<const AudioClip>> clips;
  float volume = 1.f;
  // The pitch is drawn from this range, both ends included.
  float pitchMin = 1.f;
  float pitchMax = 1.f;
  std::string group = std::string(Mixer::kMasterGroup);
  bool loop = false;
  // How many voices of this sound may sound at once; 0 sets no limit of its own.
  int maxVoices = 0;
  int priority = 0;
};

// Sounds by name, as one database of the audio system.
class SoundDatabase {
 public:
  // Replaces a sound of the same name.
  void Add(std::string name, SoundDefinition sound);
  const SoundDefinition* Find(std::string_view name) const;
  const std::map<std::string, SoundDefinition, std::less<>>& Sounds() const { return sounds_; }

 private:
  std::map<std::string, SoundDefinition, std::less<>> sounds_;
};

}  // namespace engine

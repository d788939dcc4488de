/*
 * Stores sounds by name; a pointer from Find survives later additions, though adding the same name
 * again changes what it points to.
 */
#include "engine/audio/sound_database.h"

namespace engine {

void SoundDatabase::Add(std::string name, SoundDefinition sound) {
  sounds_.insert_or_assign(std::move(name), std::move(sound));
}

const SoundDefinition* SoundDatabase::Find(std::string_view name) const {
  auto found = sounds_.find(name);
  return found != sounds_.end() ? &found->second : nullptr;
}

}  // namespace engine

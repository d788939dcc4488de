#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

// A named sound of a sound database, played from content: wire a button's click or a popup's show to Play, or
// to PlaySound with another sound of the same database. Music starts with PlayMusic.
class SoundEmitter : public Component {
 public:
  static void Reflect(TypeInfo<SoundEmitter>& type);

  void Start() override;
  void Play();
  void PlaySound(std::string name);
  void PlayMusic();

  std::string database = "Sfx";
  std::string sound;
  bool playOnStart = false;
  bool music = false;
};

}  // namespace engine

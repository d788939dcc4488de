#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// The level's developer win, and the keys that hold and release its lesson: Z pauses, X resumes. Gone in builds
// without cheats.
class CheatWinInGame : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheatWinInGame>& type);

  void Start() override;
  void Update() override;

  void CheatWin();
};

}  // namespace game

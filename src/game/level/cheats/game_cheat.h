#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

// The developer cheat panel over the screens, and the cheat keys: T fast time, C the panel, S past a lesson step,
// W a won level, E straight past the new player's levels. Switched off in builds without cheats.
class GameCheat : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GameCheat>& type);
  // The instance while cheats are enabled.
  static GameCheat* Ins();

  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  void CheatTimeScale();
  void CheatButton();
  void ShowCheatInput(engine::SceneObject* node);
  void CheatWin();
  void CheatEndFisrtLevelStartTutorial();
  void CheatFullLifeClick();
  void CheatReset();
  void CheatDailyPuzzle();
  void CheatCarRace();
  void HidePanel();

  engine::Handle<engine::SceneObject> container;
};

}  // namespace game

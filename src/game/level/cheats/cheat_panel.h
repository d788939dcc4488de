#pragma once

#include "engine/canvas/text_field.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/screens/results/chest_reward_type.h"

namespace game {

// The developer panel's buttons: gifts of boosters, coins, decor and lives, a chest, a level to jump to, the month's
// daily puzzles, a collect animation and a reset. Gone in builds without cheats.
class CheatPanel : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheatPanel>& type);

  void Start() override;

  void ShowCheatInput(engine::SceneObject* node);
  void CheatFullLifeClick();
  void CheatReset();
  void CheatDailyPuzzle();
  void CheatBoostClick();
  void CheatCoinClick();
  void CheatDecorClick();
  void CheatChestClick();
  void CheatSetLevelClick();
  void CheatCollectAnim();

  int boostAmount = 10;
  int coinAmount = 1000;
  int decorAmount = 100;
  ChestRewardType chestType = ChestRewardType::LEVEL;
  engine::Handle<engine::TextField> levelInput;
  // The home play button, shown again after a level jump so that it names the new level.
  engine::Handle<engine::SceneObject> levelPlayButton;
};

// Marks a developer input field; it has no behaviour of its own.
class CheatInput : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheatInput>& type);
};

}  // namespace game

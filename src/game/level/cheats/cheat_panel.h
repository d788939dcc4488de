#pragma once

#include "engine/canvas/text_field.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/screens/results/chest_reward_type.h"

namespace game {

// The developer panel's buttons: gifts of boosters, coins, decor and lives, a chest, a level to jump to, the month's
// daily puzzles, a collect animation, points on the weekly boards and a reset. Gone in builds without cheats.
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
  // Starts the gems track over and counts the typed number of points on the weekly boards.
  void SubmitLeaderboardScore();

  int boostAmount = 10;
  int coinAmount = 1000;
  int decorAmount = 100;
  ChestRewardType chestType = ChestRewardType::LEVEL;
  engine::Handle<engine::TextField> levelInput;
  engine::Handle<engine::TextField> leaderboardScoreInput;
  // The home play button, shown again after a level jump so that it names the new level.
  engine::Handle<engine::SceneObject> levelPlayButton;
};

// Marks a developer input field; it has no behaviour of its own.
class CheatInput : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheatInput>& type);
};

}  // namespace game

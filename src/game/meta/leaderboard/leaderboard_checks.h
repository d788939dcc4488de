#pragma once

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/ui/widgets/ui_custom_progressbar.h"

namespace orvix {
class BaseUserData;
}

namespace game {

class GameManager;

// The leaderboard's points bar and its chest: every 100 points pay a chest of coins, one per checkpoint passed.
class CheckLeaderboardProgress : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckLeaderboardProgress>& type);

  void OnCreate() override;
  void OnEnable() override;

  engine::Handle<UICustomProgressbar> uiProgressbar;
  engine::Handle<engine::Text> coinRewardText;
  engine::Handle<engine::Text> ProgressText;
  int leaderboardCoinReward = 0;

 private:
  void ShowProgress(int total);
};

// Sends the unchanged total again at start, so that it also reaches a week that has begun since the last win.
class CheckLeaderboardTime : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckLeaderboardTime>& type);

  void Start() override;
};

// Restarts the boards below leaderboardNode when the player's row has changed ("ReloadLeaderboard").
class CheckLeaderboard : public engine::Component {
 public:
  static constexpr const char* kReloadScope = "ReloadLeaderboard";
  static constexpr float kReloadSeconds = 0.1f;

  static void Reflect(engine::TypeInfo<CheckLeaderboard>& type);

  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::SceneObject> leaderboardNode;

 private:
  void OnReload(GameManager& manager);

  engine::Tween reshow_;
};

// Shows the boards only to a player who has chosen a name.
class LeaderboardTabControl : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<LeaderboardTabControl>& type);

  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::SceneObject> leaderboardTabNode;

 private:
  void OnNameChanged(orvix::BaseUserData& data);
};

// Marks the player's own part of a board screen; it has no behaviour.
class LeaderboardPlayer : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<LeaderboardPlayer>& type);
};

}  // namespace game

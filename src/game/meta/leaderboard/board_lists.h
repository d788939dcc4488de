#pragma once

#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/leaderboard/widgets/ui_my_leaderboard_record.h"
#include "framework/leaderboard/widgets/ui_top_leaderboard_list.h"

namespace game {

// The board of the player's country, from the top. Without a country code yet there is no board to ask for: the
// list then ends its load at once with no rows.
class UICountryLeaderboardList : public orvix::UITopLeaderboardList {
 public:
  static void Reflect(engine::TypeInfo<UICountryLeaderboardList>& type);

  void OnEnable() override;
  void Start() override;

 private:
  bool TakeCountry();
};

// The player's own row on the board of the player's country; there is none without a country code.
class UIMyCountryLeaderboardRecord : public orvix::UIMyLeaderboardRecord {
 public:
  static void Reflect(engine::TypeInfo<UIMyCountryLeaderboardRecord>& type);

  void OnEnable() override;
};

// A board list's loading mark: there while a load runs. A load still running two seconds after the start is asked
// once more.
class UILeaderboardLoading : public engine::Component {
 public:
  static constexpr float kRetrySeconds = 2;

  static void Reflect(engine::TypeInfo<UILeaderboardLoading>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  engine::Handle<engine::SceneObject> loadingNode;
  engine::Handle<orvix::UITopLeaderboardList> uiTopLeaderboardList;

 private:
  engine::Routine RetryWhenSlow();

  engine::Routine retry_;
};

// What a board list says when it shows no rows: that the boards cannot be reached, or that nobody is on this
// board yet this week.
class UILeaderboardStatus : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UILeaderboardStatus>& type);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  engine::Handle<orvix::UITopLeaderboardList> list;
  engine::Handle<engine::SceneObject> offlineNode;
  engine::Handle<engine::SceneObject> emptyNode;

 private:
  void Show(bool offline, bool empty);

  // The list tells of a load before it takes the rows, so the rows are looked at in the next update.
  bool loaded_ = false;
};

}  // namespace game

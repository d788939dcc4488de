#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/leaderboard/leaderboard.h"
#include "framework/leaderboard/widgets/ui_leaderboard_record.h"
#include "framework/ui/lists/ui_base_list_container.h"

namespace orvix {

// A short fixed list of the rows around the player, one row widget each. A load that fails keeps the rows shown.
class UICenterLeaderboard : public UIBaseListContainer<std::shared_ptr<LeaderboardScore>, UILeaderboardRecord> {
 public:
  static void Reflect(engine::TypeInfo<UICenterLeaderboard>& type);

  void OnEnable() override;
  void Reload();
  void SetTimeSpan(LeaderboardTimespan span);

  std::string leaderboardId;
  LeaderboardTimespan timeSpan = LeaderboardTimespan::Weekly;
  LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;
  int maxRow = 5;
  engine::Event<> OnScoresPreLoad;
  engine::Event<> OnScoresLoaded;

 private:
  static engine::Task<> ShowLoaded(engine::Handle<UICenterLeaderboard> self, int load, engine::Task<ScoreList> loading);

  int load_ = 0;
};

}  // namespace orvix

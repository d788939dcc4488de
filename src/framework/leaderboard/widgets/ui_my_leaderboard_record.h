#pragma once

#include <memory>
#include <string>

#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/leaderboard/widgets/ui_leaderboard_record.h"

namespace orvix {

// The player's own row of a board, shown only while the player has one there. It loads whenever it is enabled
// and whenever its period changes; showing itself after a load starts no second one.
class UIMyLeaderboardRecord : public UILeaderboardRecord {
 public:
  static void Reflect(engine::TypeInfo<UIMyLeaderboardRecord>& type);

  void OnEnable() override;
  virtual void GetMyScore();
  virtual void GetMyLastScore();

  void ReloadScore();
  void SetTimeSpan(LeaderboardTimespan span);
  void SetTimeForm(LeaderboardTimeForm form);

  std::string leaderboardId;
  LeaderboardTimespan timeSpan = LeaderboardTimespan::Weekly;
  LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;

 private:
  static engine::Task<> ShowLoaded(engine::Handle<UIMyLeaderboardRecord> self, int load,
                                   engine::Task<std::shared_ptr<LeaderboardScore>> loading);
  void SetShown(bool shown);

  // Counts the loads, so that only the latest one's answer shows.
  int load_ = 0;
  bool showingSelf_ = false;
};

}  // namespace orvix

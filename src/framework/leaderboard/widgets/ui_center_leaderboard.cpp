/*
 * Loads the rows around the player and hands them to the list container. Reload raises
 * OnScoresPreLoad, numbers the load and leaves the rest to ShowLoaded, where only the latest load
 * may change the list.
 */
#include "framework/leaderboard/widgets/ui_center_leaderboard.h"

#include "engine/scene/scene_object.h"

namespace orvix {

void UICenterLeaderboard::Reflect(engine::TypeInfo<UICenterLeaderboard>& type) {
  type.Base<engine::Component>();
  ReflectBinder(type);
  type.Field("leaderboardId", &UICenterLeaderboard::leaderboardId)
      .Field("timeSpan", &UICenterLeaderboard::timeSpan)
      .Field("timeForm", &UICenterLeaderboard::timeForm)
      .Field("maxRow", &UICenterLeaderboard::maxRow)
      .Method("Reload", &UICenterLeaderboard::Reload);
}

void UICenterLeaderboard::OnEnable() { Reload(); }

void UICenterLeaderboard::SetTimeSpan(LeaderboardTimespan span) {
  timeSpan = span;
  // An inactive list just stores the period; OnEnable loads it at the next showing.
  if (Owner().ActiveSelf()) Reload();
}

void UICenterLeaderboard::Reload() {
  OnScoresPreLoad.Raise();
  // The new number outdates the loads before it: if load 1 answers once load 2 has begun, 1 no
  // longer equals load_ and its rows are dropped.
  ShowLoaded(this, ++load_,
             timeForm == LeaderboardTimeForm::Last ? Leaderboard::LoadLastCenterScores(leaderboardId, timeSpan, maxRow)
                                                   : Leaderboard::LoadCenterScores(leaderboardId, timeSpan, maxRow));
}

engine::Task<> UICenterLeaderboard::ShowLoaded(engine::Handle<UICenterLeaderboard> self, int load,
                                               engine::Task<ScoreList> loading) {
  ScoreList rows = co_await loading;
  UICenterLeaderboard* list = self.Get();
  // A reload or a period switch since: the newer load shows.
  if (!list || load != list->load_) co_return;
  list->OnScoresLoaded.Raise();
  // The client answers a failed load with no rows: the rows shown stay.
  if (!rows.empty()) list->SetList(std::move(rows));
}

}  // namespace orvix

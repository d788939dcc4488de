/*
 * Shows, hides and fills the player's own row. Enabling it or changing its period leads through
 * ReloadScore to a load of the running or the previous period. Visibility is set twice, from what
 * is known before the load and from its answer.
 */
#include "framework/leaderboard/widgets/ui_my_leaderboard_record.h"

#include "engine/scene/scene_object.h"
#include "framework/leaderboard/leaderboard.h"

namespace orvix {

void UIMyLeaderboardRecord::Reflect(engine::TypeInfo<UIMyLeaderboardRecord>& type) {
  type.Base<UILeaderboardRecord>()
      .Field("leaderboardId", &UIMyLeaderboardRecord::leaderboardId)
      .Field("timeSpan", &UIMyLeaderboardRecord::timeSpan)
      .Field("timeForm", &UIMyLeaderboardRecord::timeForm)
      .Method("ReloadScore", &UIMyLeaderboardRecord::ReloadScore);
}

void UIMyLeaderboardRecord::OnEnable() {
  // Shown by its own load: that load is still the one that counts.
  if (showingSelf_) return;
  ReloadScore();
}

void UIMyLeaderboardRecord::ReloadScore() {
  if (timeForm == LeaderboardTimeForm::Last) {
    GetMyLastScore();
  } else {
    GetMyScore();
  }
}

void UIMyLeaderboardRecord::SetTimeSpan(LeaderboardTimespan span) {
  timeSpan = span;
  // Reloads even while the row is hidden, because the answer may be what shows it again.
  ReloadScore();
}

void UIMyLeaderboardRecord::SetTimeForm(LeaderboardTimeForm form) {
  timeForm = form;
  ReloadScore();
}

void UIMyLeaderboardRecord::GetMyScore() {
  // Only visibility changes here; the labels wait for the load's answer.
  SetShown(Leaderboard::HaveMyScore(leaderboardId, timeSpan));
  ShowLoaded(this, ++load_, Leaderboard::LoadMyScore(leaderboardId, timeSpan));
}

void UIMyLeaderboardRecord::GetMyLastScore() {
  SetShown(Leaderboard::HaveMyLastScore(leaderboardId, timeSpan));
  ShowLoaded(this, ++load_, Leaderboard::LoadMyLastScore(leaderboardId, timeSpan));
}

engine::Task<> UIMyLeaderboardRecord::ShowLoaded(engine::Handle<UIMyLeaderboardRecord> self, int load,
                                                 engine::Task<std::shared_ptr<LeaderboardScore>> loading) {
  std::shared_ptr<LeaderboardScore> score = co_await loading;
  UIMyLeaderboardRecord* record = self.Get();
  if (!record || load != record->load_) co_return;
  record->SetShown(score != nullptr);
  if (score) record->SetData(std::move(score));
}

void UIMyLeaderboardRecord::SetShown(bool shown) {
  // OnEnable can run inside SetActive and returns at once while this is set. Without it, load 1
  // would show the row, and that would start load 2.
  showingSelf_ = true;
  Owner().SetActive(shown);
  showingSelf_ = false;
}

}  // namespace orvix

/*
 * Loads a board's top rows for the running or the previous period and draws them in a paged list.
 * ShowFirstPage puts in the first page and LoadMoreScores brings the later ones. The board id,
 * period and form choose the load, the key and the test for further rows, so these must agree on
 * them.
 */
#include "framework/leaderboard/widgets/ui_top_leaderboard_list.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"

namespace orvix {

void UITopLeaderboardList::Reflect(engine::TypeInfo<UITopLeaderboardList>& type) {
  type.Base<LeaderboardPagedList>()
      .Field("leaderboardId", &UITopLeaderboardList::leaderboardId)
      .Field("timeSpan", &UITopLeaderboardList::timeSpan)
      .Field("timeForm", &UITopLeaderboardList::timeForm)
      .Method("ReloadScores", &UITopLeaderboardList::ReloadScores);
}

void UITopLeaderboardList::Start() {
  StartList();
  ReloadScores();
}

void UITopLeaderboardList::OnEnable() {
  EnableList();
  // The first showing loads at start; every later one loads afresh.
  if (Initialised()) ReloadScores();
}

void UITopLeaderboardList::SetTimeSpan(LeaderboardTimespan span) {
  timeSpan = span;
  ReloadWhenShown();
}

void UITopLeaderboardList::SetTimeForm(LeaderboardTimeForm form) {
  timeForm = form;
  ReloadWhenShown();
}

void UITopLeaderboardList::ReloadWhenShown() {
  // Done for a hidden list too, so that a reply for the old period cannot fill it; the next enable
  // loads the new one.
  Outdate();
  if (Owner().ActiveInHierarchy()) ReloadScores();
}

void UITopLeaderboardList::ReloadScores() {
  Request request = BeginReload();
  ShowFirstPage(this, request,
                timeForm == LeaderboardTimeForm::Last ? Leaderboard::LoadLastTopScores(leaderboardId, timeSpan)
                                                      : Leaderboard::LoadTopScores(leaderboardId, timeSpan));
}

engine::Task<> UITopLeaderboardList::ShowFirstPage(engine::Handle<UITopLeaderboardList> self, Request request,
                                                   engine::Task<std::optional<ScoreList>> loading) {
  std::optional<ScoreList> rows = co_await loading;
  UITopLeaderboardList* list = self.Get();
  if (!list || !list->IsCurrent(request)) co_return;
  // Raised before the reset, so listeners still find the old rows in data.
  list->OnScoresLoaded.Raise();
  // A reply without a value empties the list, whereas the range list keeps its rows when a load
  // fails.
  list->data.ResetItems(rows ? std::move(*rows) : ScoreList{});
}

engine::Task<ScoreList> UITopLeaderboardList::LoadMoreScores() {
  // Follows the same form as the first page, or rows of two periods would mix in one list.
  return timeForm == LeaderboardTimeForm::Last ? Leaderboard::LoadMoreLastScores(leaderboardId, timeSpan)
                                               : Leaderboard::LoadMoreScores(leaderboardId, timeSpan);
}

void UITopLeaderboardList::BindItem(engine::ListItem& item) {
  auto& holder = static_cast<LeaderboardViewHolder&>(item);
  if (item.index < 0 || item.index >= data.Count()) return;
  holder.SetData(data[item.index]);
  // Comes after SetData, so a listener can change what was just drawn.
  OnViewUpdated.Raise(holder);
  PageAfter(item.index);
}

std::string UITopLeaderboardList::BoardKey() const {
  // The form is part of the key, so the running and the previous week of one board count as
  // different boards.
  return fmt::format("{}:{}:{}", leaderboardId, static_cast<int>(timeSpan), static_cast<int>(timeForm));
}

bool UITopLeaderboardList::HasAllRows() const { return Leaderboard::HasAllScores(leaderboardId, timeSpan, timeForm); }

}  // namespace orvix

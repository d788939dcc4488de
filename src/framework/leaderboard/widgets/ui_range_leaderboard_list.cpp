/*
 * Loads and draws the rows of a board whose scores lie between two bounds. Start, later enables
 * and new bounds lead to ReloadScores, and ShowFirstPage puts in the rows if the request is still
 * current. Binding the last row lets the base class fetch the next page.
 */
#include "framework/leaderboard/widgets/ui_range_leaderboard_list.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/log.h"

namespace orvix {

void UIRangeLeaderboardList::Reflect(engine::TypeInfo<UIRangeLeaderboardList>& type) {
  type.Base<LeaderboardPagedList>()
      .Field("leaderboardId", &UIRangeLeaderboardList::leaderboardId)
      .Method("ReloadScores", &UIRangeLeaderboardList::ReloadScores);
}

void UIRangeLeaderboardList::Start() {
  // Sets the flag OnEnable checks, so an enable ahead of Start loads nothing.
  StartList();
  ReloadScores();
}

void UIRangeLeaderboardList::OnEnable() {
  EnableList();
  if (Initialised()) ReloadScores();
}

void UIRangeLeaderboardList::SetScoreRange(std::uint64_t min, std::uint64_t max, bool reloadIfPossible) {
  minScore = min;
  maxScore = max;
  // The key alone would not do: bounds changed from 10-20 to 30-40 and back give the same key, but
  // the load number has moved on.
  Outdate();
  if (reloadIfPossible && Initialised()) ReloadScores();
}

void UIRangeLeaderboardList::ReloadScores() {
  if (minScore == 0 && maxScore == 0) return;
  Request request = BeginReload();
  ShowFirstPage(this, request, Leaderboard::LoadScoresByRange(leaderboardId, minScore, maxScore));
}

engine::Task<> UIRangeLeaderboardList::ShowFirstPage(engine::Handle<UIRangeLeaderboardList> self, Request request,
                                                     engine::Task<ScoreList> loading) {
  ScoreList rows;
  bool loaded = true;
  try {
    rows = co_await loading;
  } catch (const std::exception& error) {
    // A failed load still raises OnScoresLoaded below if it is current, but leaves the rows alone.
    loaded = false;
    engine::LogWarning("the board's range did not load: {}", error.what());
  }
  UIRangeLeaderboardList* list = self.Get();
  if (!list || !list->IsCurrent(request)) co_return;
  list->OnScoresLoaded.Raise();
  if (loaded) list->data.ResetItems(std::move(rows));
}

engine::Task<ScoreList> UIRangeLeaderboardList::LoadNextPage() {
  return Leaderboard::LoadMoreScoresByRange(leaderboardId, minScore, maxScore);
}

void UIRangeLeaderboardList::BindItem(engine::ListItem& item) {
  auto& holder = static_cast<LeaderboardViewHolder&>(item);
  // The rows' index operator checks no range, so it is checked here.
  if (item.index < 0 || item.index >= data.Count()) return;
  holder.SetData(data[item.index]);
  // With 20 rows loaded, binding index 19 asks for more.
  PageAfter(item.index);
}

std::string UIRangeLeaderboardList::BoardKey() const {
  return fmt::format("{}:{}:{}", leaderboardId, minScore, maxScore);
}

bool UIRangeLeaderboardList::HasAllRows() const {
  return Leaderboard::HasAllScoresByRange(leaderboardId, minScore, maxScore);
}

}  // namespace orvix

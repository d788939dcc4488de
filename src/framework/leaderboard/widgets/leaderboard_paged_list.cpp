#include "framework/leaderboard/widgets/leaderboard_paged_list.h"

#include <exception>

#include "engine/core/log.h"

namespace orvix {

void LeaderboardPagedList::Reflect(engine::TypeInfo<LeaderboardPagedList>& type) { type.Base<engine::RecyclingList>(); }

void LeaderboardPagedList::StartList() {
  RecyclingList::Start();
  initialised_ = true;
}

void LeaderboardPagedList::EnableList() { RecyclingList::OnEnable(); }

LeaderboardPagedList::Request LeaderboardPagedList::BeginReload() {
  ++load_;
  // A page of the board shown before no longer counts, and must not hold up the pages of this one.
  loadingNewScores = false;
  OnScoresPreLoad.Raise();
  return {load_, BoardKey()};
}

std::unique_ptr<engine::ListItem> LeaderboardPagedList::CreateItem(int) {
  return std::make_unique<LeaderboardViewHolder>();
}

void LeaderboardPagedList::PageAfter(int index) {
  if (index + 1 != data.Count() || HasAllRows() || loadingNewScores) return;
  loadingNewScores = true;
  AppendPage(this, {load_, BoardKey()}, LoadNextPage());
}

engine::Task<> LeaderboardPagedList::AppendPage(engine::Handle<LeaderboardPagedList> self, Request request,
                                                engine::Task<ScoreList> loading) {
  ScoreList page;
  try {
    page = co_await loading;
  } catch (const std::exception& error) {
    engine::LogWarning("a board page did not load: {}", error.what());
  }
  LeaderboardPagedList* list = self.Get();
  if (!list || !list->IsCurrent(request)) co_return;
  list->loadingNewScores = false;
  list->Append(page);
}

void LeaderboardPagedList::Append(const ScoreList& page) {
  // Rows come in rank order; a page that overlaps the rows shown adds only what lies beyond them.
  int lastRank = data.Count() > 0 && data[data.Count() - 1] ? data[data.Count() - 1]->Rank() : -1;
  ScoreList fresh;
  for (const std::shared_ptr<LeaderboardScore>& row : page) {
    if (row && (lastRank < 1 || row->Rank() > lastRank)) fresh.push_back(row);
  }
  if (!fresh.empty()) data.InsertItemsAtEnd(fresh);
}

}  // namespace orvix

#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/leaderboard/widgets/leaderboard_paged_list.h"

namespace orvix {

// A board from the top, in a recycling list that loads the next page once its last row is bound. A game's list
// of its own may set the board id before this list starts.
class UITopLeaderboardList : public LeaderboardPagedList {
 public:
  static void Reflect(engine::TypeInfo<UITopLeaderboardList>& type);

  void OnEnable() override;
  void Start() override;

  void ReloadScores();
  void SetTimeSpan(LeaderboardTimespan span);
  void SetTimeForm(LeaderboardTimeForm form);
  // The next page's rows of the running or the previous period.
  engine::Task<ScoreList> LoadMoreScores();

  std::string leaderboardId;
  LeaderboardTimespan timeSpan = LeaderboardTimespan::Weekly;
  LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;
  // After each row binding.
  engine::Event<LeaderboardViewHolder&> OnViewUpdated;

 protected:
  void BindItem(engine::ListItem& item) override;
  std::string BoardKey() const override;
  bool HasAllRows() const override;
  engine::Task<ScoreList> LoadNextPage() override { return LoadMoreScores(); }

 private:
  static engine::Task<> ShowFirstPage(engine::Handle<UITopLeaderboardList> self, Request request,
                                      engine::Task<std::optional<ScoreList>> loading);
  void ReloadWhenShown();
};

}  // namespace orvix

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/reflection.h"
#include "framework/leaderboard/widgets/leaderboard_paged_list.h"

namespace orvix {

// The rows of a board whose scores lie in a range, paged like the top list. Nothing loads while both bounds are
// 0, and a load that fails keeps the rows shown.
class UIRangeLeaderboardList : public LeaderboardPagedList {
 public:
  static void Reflect(engine::TypeInfo<UIRangeLeaderboardList>& type);

  void OnEnable() override;
  void Start() override;

  void SetScoreRange(std::uint64_t min, std::uint64_t max, bool reloadIfPossible);
  void ReloadScores();

  std::string leaderboardId;
  std::uint64_t minScore = 0;
  std::uint64_t maxScore = 0;

 protected:
  void BindItem(engine::ListItem& item) override;
  std::string BoardKey() const override;
  bool HasAllRows() const override;
  engine::Task<ScoreList> LoadNextPage() override;

 private:
  static engine::Task<> ShowFirstPage(engine::Handle<UIRangeLeaderboardList> self, Request request,
                                      engine::Task<ScoreList> loading);
};

}  // namespace orvix

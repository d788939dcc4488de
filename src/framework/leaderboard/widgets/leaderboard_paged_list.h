#pragma once

#include <memory>
#include <string>

#include "engine/canvas/recycling_list.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "framework/leaderboard/leaderboard.h"
#include "framework/leaderboard/widgets/leaderboard_view_holder.h"

namespace orvix {

// What the top and the range lists share: a recycling list of board rows that loads its first page on start
// and on every later enable, and the next page whenever its last loaded row is bound. Only the answers of the
// latest load on the board shown count: a reply that comes back after a newer reload, a period switch or a
// board change sets nothing.
class LeaderboardPagedList : public engine::RecyclingList {
 public:
  static void Reflect(engine::TypeInfo<LeaderboardPagedList>& type);

  bool loadingNewScores = false;
  LeaderboardRows data{*this};
  engine::Event<> OnScoresPreLoad;
  engine::Event<> OnScoresLoaded;

  const TopLeaderboardParams& Params() const { return params_; }
  bool Initialised() const { return initialised_; }

 protected:
  // Which load a reply belongs to.
  struct Request {
    int load = 0;
    std::string board;
  };

  // The board, period and range shown, as one text.
  virtual std::string BoardKey() const = 0;
  virtual bool HasAllRows() const = 0;
  virtual engine::Task<ScoreList> LoadNextPage() = 0;

  void StartList();
  void EnableList();
  // Starts a load of the first page, and makes every earlier load outdated.
  Request BeginReload();
  // Makes every load so far outdated (the board or its period changed).
  void Outdate() { ++load_; }
  bool IsCurrent(const Request& request) const { return request.load == load_ && request.board == BoardKey(); }
  // Pages on when the last loaded row was bound.
  void PageAfter(int index);

  std::unique_ptr<engine::ListItem> CreateItem(int templateIndex) override;

 private:
  static engine::Task<> AppendPage(engine::Handle<LeaderboardPagedList> self, Request request,
                                   engine::Task<ScoreList> loading);
  void Append(const ScoreList& page);

  TopLeaderboardParams params_{*this};
  int load_ = 0;
  bool initialised_ = false;
};

}  // namespace orvix

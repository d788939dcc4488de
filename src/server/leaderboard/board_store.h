#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/database.h"
#include "server/leaderboard/board_ranking.h"

namespace server {

// One row as a reply shows it; rank counts from 1.
struct BoardRow {
  std::string userId;
  std::string userName;
  std::uint64_t value = 0;
  int rank = 0;
  std::string metadata;
};

// The boards' scores, names and metadata. The tables are the truth: a write is committed before it is answered,
// and the rankings in memory follow the committed rows (each is read from its table the first time it is needed).
class BoardStore {
 public:
  explicit BoardStore(Database& db);

  // Into every given period of every board, in one write: the score replaces the player's when it is better or
  // when `replace`; an equal score keeps the time it was first reached. Non-empty metadata is kept per board.
  void Report(const std::vector<std::string>& boards, const std::vector<std::string>& periods,
              const std::string& userId, std::uint64_t score, bool replace, const std::string& metadata);
  // Empty texts leave what is kept.
  void UpdatePlayer(const std::vector<std::string>& boards, const std::string& userId, const std::string& userName,
                    const std::string& metadata);
  void RegisterGame(const std::string& gameId, const std::string& appId);

  int Size(const std::string& board, const std::string& period);
  std::optional<int> IndexOf(const std::string& board, const std::string& period, const std::string& userId);
  std::vector<BoardRow> Rows(const std::string& board, const std::string& period, int from, int count);
  std::optional<BoardRow> PlayerRow(const std::string& board, const std::string& period, const std::string& userId);
  // The places [first, end) of the scores in [minScore, maxScore].
  std::pair<int, int> ScoreSpan(const std::string& board, const std::string& period, std::uint64_t minScore,
                                std::uint64_t maxScore);

 private:
  BoardRanking& Ranking(const std::string& board, const std::string& period);
  void SavePlayer(const std::vector<std::string>& boards, const std::string& userId, const std::string& userName,
                  const std::string& metadata);
  BoardRow RowOf(const std::string& board, const BoardEntry& entry, int index);

  Database& db_;
  std::int64_t nextReached_ = 1;
  // By board and period.
  std::map<std::pair<std::string, std::string>, BoardRanking> rankings_;
};

}  // namespace server

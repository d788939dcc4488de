/*
 * Keeps leaderboard scores and player details in SQLite and answers places from an in-memory
 * ranking per board and period. Ranking fills such a ranking from its table on first use, so even
 * a read can add to rankings_. Report works in the other direction: it saves rows in a
 * transaction, commits, and then moves the rankings. nextReached_ numbers the reports, so that of
 * two equal scores the earlier one ranks higher.
 */
#include "server/leaderboard/board_store.h"

namespace server {
namespace {

// Scores are kept per period, but names and metadata per board, so all periods of a board show the
// same player details. IF NOT EXISTS lets this run on every start.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS board_scores (
  board TEXT NOT NULL, period TEXT NOT NULL, user_id TEXT NOT NULL,
  score INTEGER NOT NULL, reached INTEGER NOT NULL,
  PRIMARY KEY (board, period, user_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS board_players (
  board TEXT NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL, metadata TEXT NOT NULL,
  PRIMARY KEY (board, user_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS board_games (game_id TEXT PRIMARY KEY, app_id TEXT NOT NULL);
)";

// Scores are unsigned 64-bit on the wire and signed in SQLite: stored with the same bits.
std::int64_t Stored(std::uint64_t score) { return static_cast<std::int64_t>(score); }
// The round trip is exact, but SQL sees scores from 2^63 up as negative: 18446744073709551615 is
// stored as -1. Ordering by score is therefore left to BoardRanking and not to a query.
std::uint64_t Loaded(std::int64_t score) { return static_cast<std::uint64_t>(score); }

}  // namespace

// Keeps a reference to the database, which must outlive the store.
BoardStore::BoardStore(Database& db) : db_(db) {
  db_.Execute(kSchema);
  Statement last = db_.Prepare("SELECT MAX(reached) FROM board_scores");
  // MAX over an empty table still yields one row, holding NULL, and numbering then starts at 1.
  // Otherwise it goes on after the highest stored number, 42 after 41, so new reports sort behind
  // old ones of equal score.
  if (last.Step() && !last.IsNull(0)) nextReached_ = last.Int(0) + 1;
}

BoardRanking& BoardStore::Ranking(const std::string& board, const std::string& period) {
  auto key = std::make_pair(board, period);
  auto found = rankings_.find(key);
  if (found != rankings_.end()) return found->second;
  // References into a std::map survive later insertions, which Report relies on when it gathers
  // pointers to several rankings.
  BoardRanking& ranking = rankings_[key];
  Statement rows = db_.Prepare("SELECT user_id, score, reached FROM board_scores WHERE board = ? AND period = ?");
  rows.BindAll(board, period);
  while (rows.Step()) ranking.Set(BoardEntry{Loaded(rows.Int(1)), rows.Int(2), rows.Text(0)});
  return ranking;
}

void BoardStore::Report(const std::vector<std::string>& boards, const std::vector<std::string>& periods,
                        const std::string& userId, std::uint64_t score, bool replace, const std::string& metadata) {
  struct Change {
    BoardRanking* ranking;
    BoardEntry entry;
  };
  // Changes wait here until the commit, so that if a statement throws, the rankings still hold
  // what they had.
  std::vector<Change> changes;
  // One number serves the whole report, whatever its boards and periods.
  std::int64_t reached = nextReached_++;
  Database::Transaction write(db_);
  Statement save = db_.Prepare(
      "INSERT INTO board_scores (board, period, user_id, score, reached) VALUES (?, ?, ?, ?, ?) "
      "ON CONFLICT (board, period, user_id) DO UPDATE SET score = excluded.score, reached = excluded.reached");
  for (const std::string& board : boards) {
    for (const std::string& period : periods) {
      BoardRanking& ranking = Ranking(board, period);
      std::optional<BoardEntry> known = ranking.Find(userId);
      // With 100 on the board, another 100 is skipped even with replace, so its earlier time
      // stands; 80 is saved just with replace, and 120 in either case.
      if (known && (known->score == score || (!replace && known->score > score))) continue;
      BoardEntry entry{score, reached, userId};
      save.BindAll(board, period, userId, Stored(score), reached).Run();
      // SQLite needs a statement to be reset before it can be bound again for the next row.
      save.Reset();
      changes.push_back({&ranking, entry});
    }
  }
  // Saved even when no score changed, and in the same transaction as the scores. The empty name
  // leaves a stored one as it is.
  if (!metadata.empty()) SavePlayer(boards, userId, "", metadata);
  write.Commit();
  for (const Change& change : changes) change.ranking->Set(change.entry);
}

void BoardStore::UpdatePlayer(const std::vector<std::string>& boards, const std::string& userId,
                              const std::string& userName, const std::string& metadata) {
  Database::Transaction write(db_);
  SavePlayer(boards, userId, userName, metadata);
  write.Commit();
}

// Opens no transaction of its own; both callers hold one around it, so the boards are changed
// together.
void BoardStore::SavePlayer(const std::vector<std::string>& boards, const std::string& userId,
                            const std::string& userName, const std::string& metadata) {
  // The numbered parameters are bound once and used several times. An empty text keeps the old
  // value just on conflict: a player's first row stores it as given.
  Statement save = db_.Prepare(
      "INSERT INTO board_players (board, user_id, name, metadata) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (board, user_id) DO UPDATE SET "
      "name = CASE WHEN ?3 <> '' THEN ?3 ELSE name END, metadata = CASE WHEN ?4 <> '' THEN ?4 ELSE metadata END");
  for (const std::string& board : boards) {
    save.BindAll(board, userId, userName, metadata).Run();
    save.Reset();
  }
}

// Registering a known game again replaces its app id.
void BoardStore::RegisterGame(const std::string& gameId, const std::string& appId) {
  db_.Prepare(
         "INSERT INTO board_games (game_id, app_id) VALUES (?, ?) "
         "ON CONFLICT (game_id) DO UPDATE SET app_id = excluded.app_id")
      .BindAll(gameId, appId)
      .Run();
}

int BoardStore::Size(const std::string& board, const std::string& period) { return Ranking(board, period).Size(); }

std::optional<int> BoardStore::IndexOf(const std::string& board, const std::string& period, const std::string& userId) {
  return Ranking(board, period).IndexOf(userId);
}

BoardRow BoardStore::RowOf(const std::string& board, const BoardEntry& entry, int index) {
  // The index counts from 0 and the rank from 1. A player with a score but no row in board_players
  // is shown with an empty name and metadata.
  BoardRow row{entry.userId, "", entry.score, index + 1, ""};
  Statement player = db_.Prepare("SELECT name, metadata FROM board_players WHERE board = ? AND user_id = ?");
  player.BindAll(board, entry.userId);
  if (player.Step()) {
    row.userName = player.Text(0);
    row.metadata = player.Text(1);
  }
  return row;
}

std::vector<BoardRow> BoardStore::Rows(const std::string& board, const std::string& period, int from, int count) {
  std::vector<BoardRow> rows;
  // Slice gives nothing for a start outside the board, so the index is used just when `from` is a
  // real place.
  int index = from;
  for (const BoardEntry& entry : Ranking(board, period).Slice(from, count))
    rows.push_back(RowOf(board, entry, index++));
  return rows;
}

std::optional<BoardRow> BoardStore::PlayerRow(const std::string& board, const std::string& period,
                                              const std::string& userId) {
  BoardRanking& ranking = Ranking(board, period);
  std::optional<BoardEntry> entry = ranking.Find(userId);
  if (!entry) return std::nullopt;
  // IndexOf cannot be empty here: Find has just found the player in the same ranking, and nothing
  // changes it in between.
  return RowOf(board, *entry, *ranking.IndexOf(userId));
}

std::pair<int, int> BoardStore::ScoreSpan(const std::string& board, const std::string& period, std::uint64_t minScore,
                                          std::uint64_t maxScore) {
  return Ranking(board, period).ScoreSpan(minScore, maxScore);
}

}  // namespace server

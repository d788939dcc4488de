/*
 * Keeps the same entries in two structures that must agree: a tree sorted by rank and a map from
 * user id to entry. Set is the one writer and changes both. A search by player starts at the map,
 * whose copy is the exact key to look up in the tree.
 */
#include "server/leaderboard/board_ranking.h"

#include <limits>

namespace server {

bool BoardRanking::Before::operator()(const BoardEntry& a, const BoardEntry& b) const {
  if (a.score != b.score) return a.score > b.score;
  if (a.reached != b.reached) return a.reached < b.reached;
  // The tree keeps one of any entries that compare equal, so the id makes the order total and no
  // player is lost in a tie.
  return a.userId < b.userId;
}

void BoardRanking::Set(const BoardEntry& entry) {
  auto known = byUser_.find(entry.userId);
  if (known != byUser_.end()) {
    // The tree finds an entry by its full old value, so it must be erased before the map's copy is
    // overwritten.
    order_.erase(known->second);
    known->second = entry;
  } else {
    byUser_.emplace(entry.userId, entry);
  }
  order_.insert(entry);
}

std::optional<BoardEntry> BoardRanking::Find(const std::string& userId) const {
  auto known = byUser_.find(userId);
  if (known == byUser_.end()) return std::nullopt;
  return known->second;
}

std::optional<int> BoardRanking::IndexOf(const std::string& userId) const {
  auto known = byUser_.find(userId);
  if (known == byUser_.end()) return std::nullopt;
  return static_cast<int>(order_.order_of_key(known->second));
}

std::vector<BoardEntry> BoardRanking::Slice(int from, int count) const {
  std::vector<BoardEntry> entries;
  if (from < 0 || from >= Size() || count <= 0) return entries;
  for (auto it = order_.find_by_order(from); it != order_.end() && static_cast<int>(entries.size()) < count; ++it) {
    entries.push_back(*it);
  }
  return entries;
}

int BoardRanking::CountAbove(std::uint64_t score) const {
  // The smallest possible time places this probe ahead of the entries with the same score, so its
  // place is the number of higher scores.
  BoardEntry first{score, std::numeric_limits<std::int64_t>::min(), std::string()};
  return static_cast<int>(order_.order_of_key(first));
}

std::pair<int, int> BoardRanking::ScoreSpan(std::uint64_t minScore, std::uint64_t maxScore) const {
  if (minScore > maxScore) return {0, 0};
  int first = CountAbove(maxScore);
  // With scores 90, 70, 70, 50 and a span of 60 to 80, CountAbove(80) is 1 and CountAbove(59) is
  // 3, giving [1, 3). A minimum of 0 is handled apart because 0 - 1 would wrap to the largest
  // score.
  int end = minScore == 0 ? Size() : CountAbove(minScore - 1);
  return {first, end};
}

}  // namespace server

#pragma once

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace server {

// One player's place on a board: the better score first, and of equal scores the one reached first.
struct BoardEntry {
  std::uint64_t score = 0;
  // When the score was reached: a number that only grows.
  std::int64_t reached = 0;
  std::string userId;
};

// The order of one period of a board, kept in memory beside its table so that a player's rank and the rows at any
// rank are found in logarithmic time rather than by counting the rows above.
class BoardRanking {
 public:
  // Adds the player or moves them to the new entry.
  void Set(const BoardEntry& entry);
  std::optional<BoardEntry> Find(const std::string& userId) const;
  // The player's place counted from 0; none when not on the board.
  std::optional<int> IndexOf(const std::string& userId) const;
  int Size() const { return static_cast<int>(order_.size()); }
  // Up to `count` entries from place `from` on.
  std::vector<BoardEntry> Slice(int from, int count) const;
  // The places [first, end) of the entries whose score lies in [minScore, maxScore].
  std::pair<int, int> ScoreSpan(std::uint64_t minScore, std::uint64_t maxScore) const;

 private:
  struct Before {
    bool operator()(const BoardEntry& a, const BoardEntry& b) const;
  };
  using Order = __gnu_pbds::tree<BoardEntry, __gnu_pbds::null_type, Before, __gnu_pbds::rb_tree_tag,
                                 __gnu_pbds::tree_order_statistics_node_update>;

  // The number of entries that come before any entry of this score.
  int CountAbove(std::uint64_t score) const;

  Order order_;
  std::unordered_map<std::string, BoardEntry> byUser_;
};

}  // namespace server

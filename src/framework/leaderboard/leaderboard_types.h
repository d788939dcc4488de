#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/foundation/platform/serialize_helper.h"

namespace orvix {

// A board's period.
enum class LeaderboardTimespan : int { Monthly = 1, Weekly = 2, AllTime = 3 };
// Which period of a board: the running one or the one before.
enum class LeaderboardTimeForm : int { Current = 0, Last = 1 };
enum class PageDirection : int { Forward = 1, Backward = 2 };

// Where the next page of a board starts.
struct ScorePageToken {
  std::string leaderboardId;
  LeaderboardTimespan timespan = LeaderboardTimespan::Weekly;
  PageDirection direction = PageDirection::Forward;
  int MarkedRow = 0;
};

// One row of a board.
class LeaderboardScore {
 public:
  static void Reflect(engine::TypeInfo<LeaderboardScore>& type);

  LeaderboardScore() = default;
  LeaderboardScore(std::string userId, std::string userName, std::uint64_t value, std::string metadata);

  const std::string& UserId() const { return userId; }
  const std::string& UserName() const { return userName; }
  std::uint64_t Value() const { return value; }
  int Rank() const { return rank; }
  const std::string& Metadata() const { return metadata; }

  void UpdateRank(int newRank) { rank = newRank; }
  void UpdateUserName(std::string newUserName) { userName = std::move(newUserName); }
  void UpdateMetadata(std::string newMetadata) { metadata = std::move(newMetadata); }

  // The metadata read as T on the first call and kept; later calls give the kept object. Empty or malformed
  // metadata reads as a default T: another player's row can hold anything.
  template <typename T>
  const T& GetMetaObject();

  // rank + ":" + userId + ":" + value
  std::string ToString() const;

  std::string userId;
  std::string userName;
  std::uint64_t value = 0;
  int rank = -1;
  std::string metadata;

 private:
  // The parsed metadata; never written out.
  std::any metaObject_;
};

// The reply of every board read.
struct LeaderboardDataInternal {
  static void Reflect(engine::TypeInfo<LeaderboardDataInternal>& type);

  int code = 0;
  std::vector<std::shared_ptr<LeaderboardScore>> scores;
  // The requesting player's row; once the client has looked at a page it is that page's own row object.
  std::shared_ptr<LeaderboardScore> playerScore;
  int maxRange = -1;
};

// The reply of "register".
struct GameIdResult {
  static void Reflect(engine::TypeInfo<GameIdResult>& type);

  int code = 0;
  std::string appId;
};

// The period's name, as cache keys and logs spell it: "Monthly", "Weekly", "AllTime".
std::string TimespanName(LeaderboardTimespan timespan);

void RegisterLeaderboardTypes();

template <typename T>
const T& LeaderboardScore::GetMetaObject() {
  if (const T* kept = std::any_cast<T>(&metaObject_)) return *kept;
  T parsed{};
  try {
    parsed = SerializeHelper::Deserialize<T>(metadata);
  } catch (const std::exception&) {
    parsed = T{};
  }
  metaObject_ = std::move(parsed);
  return *std::any_cast<T>(&metaObject_);
}

}  // namespace orvix

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "framework/leaderboard/leaderboard_types.h"

namespace orvix {

using ScoreList = std::vector<std::shared_ptr<LeaderboardScore>>;

// One cached board page and its paging cursors.
class LeaderboardData {
 public:
  bool Exist() const { return data.has_value(); }
  const ScoreList& Scores() const { return data->scores; }
  const std::shared_ptr<LeaderboardScore>& PlayerScore() const { return data->playerScore; }
  int MaxRange() const { return data->maxRange; }

  int lastRank = 0;
  bool requesting = false;
  // Done when the load in flight has finished; every other load of the entry waits for it.
  engine::Task<> pending;
  // Grows whenever the data is replaced or dropped, so that a page asked for before then is not added to it.
  int generation = 0;
  std::optional<LeaderboardDataInternal> data;
  ScorePageToken prevPageToken;
  ScorePageToken nextPageToken;
};

// The process's one leaderboard client: cached pages, paging, the player's own row and last rank. Rows are
// shared: the lists show the very row objects the caches hold.
class Leaderboard {
 public:
  static constexpr int kMaxRow = 25;
  static constexpr int kMaxCenterRow = 21;
  static constexpr int kMyScoreRows = 5;

  // Writes.
  static engine::Task<> SubmitScoreAsync(std::vector<std::string> leaderboardIds, std::uint64_t score,
                                         std::optional<std::string> metadata, bool isOverride);
  static engine::Task<> SubmitScoreAsync(std::string leaderboardId, std::uint64_t score,
                                         std::optional<std::string> metadata, bool isOverride);
  static void SubmitScore(std::string leaderboardId, std::uint64_t score, bool isOverride);
  static engine::Task<> UpdateUserData(std::vector<std::string> leaderboardIds, std::optional<std::string> metadata);
  static engine::Task<> UpdateUserData(std::string leaderboardId, std::optional<std::string> metadata);
  static engine::Task<> UpdateMetaData(std::vector<std::string> leaderboardIds, std::optional<std::string> metadata);
  static engine::Task<> UpdateMetaData(std::string leaderboardId, std::optional<std::string> metadata);
  // The record written as JSON; none throws std::invalid_argument "Metadata object must be not null".
  template <typename T>
  static engine::Task<> UpdateMetaData(std::vector<std::string> leaderboardIds, const std::shared_ptr<T>& metadata);
  template <typename T>
  static engine::Task<> UpdateMetaData(std::string leaderboardId, const std::shared_ptr<T>& metadata);
  static engine::Task<> UpdateName(std::vector<std::string> leaderboardIds);
  static engine::Task<> UpdateName(std::string leaderboardId);

  // Reads. A list load gives none when the client has no data for the board.
  static engine::Task<std::optional<ScoreList>> LoadTopScores(std::string leaderboardId, LeaderboardTimespan timeSpan);
  static engine::Task<std::optional<ScoreList>> LoadLastTopScores(std::string leaderboardId,
                                                                  LeaderboardTimespan timeSpan);
  static engine::Task<std::shared_ptr<LeaderboardData>> GetLeaderboardAsync(std::string leaderboardId,
                                                                            LeaderboardTimespan timeSpan);
  static bool HasAllScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                           LeaderboardTimeForm timeForm);
  static engine::Task<ScoreList> LoadMoreScores(std::string leaderboardId, LeaderboardTimespan timeSpan);
  static engine::Task<ScoreList> LoadMoreLastScores(std::string leaderboardId, LeaderboardTimespan timeSpan);
  static engine::Task<ScoreList> LoadCenterScores(std::string leaderboardId, LeaderboardTimespan timeSpan, int maxRow);
  static engine::Task<ScoreList> LoadLastCenterScores(std::string leaderboardId, LeaderboardTimespan timeSpan,
                                                      int maxRow);
  static engine::Task<ScoreList> LoadScores(std::string leaderboardId, LeaderboardTimespan timeSpan, int fromIndex,
                                            int limit);
  // Fails when the first load of the range gets no data.
  static engine::Task<ScoreList> LoadScoresByRange(std::string leaderboardId, std::uint64_t minScore,
                                                   std::uint64_t maxScore);
  static engine::Task<ScoreList> LoadMoreScoresByRange(std::string leaderboardId, std::uint64_t minScore,
                                                       std::uint64_t maxScore);
  static bool HasAllScoresByRange(const std::string& leaderboardId, std::uint64_t minScore, std::uint64_t maxScore);
  static bool HaveMyScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan);
  static bool HaveMyLastScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan);
  static engine::Task<std::shared_ptr<LeaderboardScore>> LoadMyScore(std::string leaderboardId,
                                                                     LeaderboardTimespan timeSpan);
  static engine::Task<std::shared_ptr<LeaderboardScore>> LoadMyLastScore(std::string leaderboardId,
                                                                         LeaderboardTimespan timeSpan);
  static int GetLastRank(const std::string& leaderboardId, LeaderboardTimespan timeSpan);

 private:
  static constexpr const char* kNoMetadata = "Metadata object must be not null";
};

template <typename T>
engine::Task<> Leaderboard::UpdateMetaData(std::vector<std::string> leaderboardIds,
                                           const std::shared_ptr<T>& metadata) {
  if (!metadata) throw std::invalid_argument(kNoMetadata);
  return UpdateMetaData(std::move(leaderboardIds), std::optional<std::string>(SerializeHelper::Serialize(*metadata)));
}

template <typename T>
engine::Task<> Leaderboard::UpdateMetaData(std::string leaderboardId, const std::shared_ptr<T>& metadata) {
  if (!metadata) throw std::invalid_argument(kNoMetadata);
  return UpdateMetaData(std::move(leaderboardId), std::optional<std::string>(SerializeHelper::Serialize(*metadata)));
}

}  // namespace orvix

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "framework/leaderboard/leaderboard_types.h"
#include "framework/online/rest/request_value.h"

namespace orvix {

// The leaderboard server's wire: one call per action. Reads are GETs with query pairs; writes are POSTs of the
// enciphered form under the build's form key. Nothing here raises: a failed read gives a reply with code -1 and
// maxRange -1, a failed write is logged (a refusal as an error, an unreachable server as a warning) and completes.
// Board ids are the client's short ids; on the wire each is "gameId:id".
class LeaderboardRestAPI {
 public:
  explicit LeaderboardRestAPI(const std::string& leaderboardName);

  static engine::Task<LeaderboardDataInternal> LoadTopScores(std::string userId, std::string leaderboardId,
                                                             LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm,
                                                             int maxRow);
  static engine::Task<LeaderboardDataInternal> LoadCenterScores(std::string userId, std::string leaderboardId,
                                                                LeaderboardTimespan timeSpan,
                                                                LeaderboardTimeForm timeForm, int maxRow);
  static engine::Task<LeaderboardDataInternal> LoadMoreScore(std::string userId, ScorePageToken nextPageToken,
                                                             LeaderboardTimeForm timeForm, int maxRow);
  static engine::Task<LeaderboardDataInternal> LoadScores(std::string leaderboardId, LeaderboardTimespan timeSpan,
                                                          int fromRow, int maxRow);
  static engine::Task<LeaderboardDataInternal> LoadScoresByRange(std::string userId, std::string leaderboardId,
                                                                 std::uint64_t minScore, std::uint64_t maxScore,
                                                                 int fromRow, int maxRow);

  static engine::Task<> ReportScoreAsync(std::string userId, std::string leaderboardId, std::uint64_t score,
                                         std::optional<std::string> metadata, bool isOverride);
  static engine::Task<> ReportScoreAsync(std::string userId, std::vector<std::string> leaderboardIds,
                                         std::uint64_t score, std::optional<std::string> metadata, bool isOverride);
  static engine::Task<> UpdateDataAsync(std::string userId, std::string leaderboardId, std::string userName,
                                        std::string metadata);
  static engine::Task<> UpdateDataAsync(std::string userId, std::vector<std::string> leaderboardIds,
                                        std::string userName, std::string metadata);
  static engine::Task<> UpdateMetadataAsync(std::string userId, std::string leaderboardId, std::string metadata);
  static engine::Task<> UpdateMetadataAsync(std::string userId, std::vector<std::string> leaderboardIds,
                                            std::string metadata);
  static engine::Task<> UpdateNameAsync(std::string userId, std::string leaderboardId, std::string userName);
  static engine::Task<> UpdateNameAsync(std::string userId, std::vector<std::string> leaderboardIds,
                                        std::string userName);
  // None when it failed (logged).
  static engine::Task<std::optional<GameIdResult>> RegisterGameID(std::string gameId, std::string applicationId);

  // Reads the base address again.
  static void UpdateURL();
  static std::string GetRequestUrl(const std::string& action);
  static std::string ToServerId(const std::string& id);

  // "gameId:name".
  std::string leaderboardName;

 private:
  static engine::Task<LeaderboardDataInternal> Read(std::string action, RequestPairs queries);
  static engine::Task<> Write(std::string action, RequestPairs pairs);
  // The boards' server ids, which a form member carries as a compact JSON array.
  static RequestValue ServerIds(const std::vector<std::string>& ids);
};

}  // namespace orvix

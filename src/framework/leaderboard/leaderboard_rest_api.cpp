/*
 * Turns leaderboard calls into HTTP requests and keeps their failures away from the callers. The
 * public methods build name and value pairs, prefix board ids with the game id, and hand the pairs
 * to Read, which sends a GET, or Write, which posts a form built with the leaderboard key. A
 * failed read comes back as a reply with code -1, and a failed write ends in the log. The base
 * address is taken from the config once and kept for the process until UpdateURL clears it.
 */
#include "framework/leaderboard/leaderboard_rest_api.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "framework/foundation/build_keys.h"
#include "framework/online/rest/rest_api.h"
#include "framework/startup/global_config.h"

namespace orvix {
namespace {

// Read when first needed; the base address only once a build profile gives one.
struct Settings {
  std::optional<std::string> baseUrl;
};

Settings& ProcessSettings() {
  static engine::ProcessState<Settings> settings;
  return settings.Get();
}

// If the config throws, the address stays unset and the next call tries again. The reference is
// valid until UpdateURL() clears the setting, so GetRequestUrl copies from it at once.
const std::string& BaseUrl() {
  Settings& settings = ProcessSettings();
  if (!settings.baseUrl) settings.baseUrl = GlobalConfig::Ins()->LeaderboardURL();
  return *settings.baseUrl;
}

// The pointer cast gives null for errors of another type instead of throwing. A failed connection
// is logged as a warning, anything else as an error.
void LogWriteFailure(const std::exception& error) {
  const auto* rest = dynamic_cast<const RestError*>(&error);
  if (rest && rest->result == engine::HttpResult::ConnectionError) {
    engine::LogWarning("Leaderboard write not delivered: {}", error.what());
  } else {
    engine::LogError("{}", error.what());
  }
}

// The -1 lets callers treat a failed request like a refusal by the server, since they test for
// code 0.
LeaderboardDataInternal FailedRead() {
  LeaderboardDataInternal failed;
  failed.code = -1;
  failed.maxRange = -1;
  return failed;
}

// The enumerators' numeric values go over the wire, so renumbering them would change what the
// server is asked for.
int Number(LeaderboardTimespan timeSpan) { return static_cast<int>(timeSpan); }
int Number(LeaderboardTimeForm timeForm) { return static_cast<int>(timeForm); }
const char* Flag(bool on) { return on ? "true" : "false"; }

}  // namespace

LeaderboardRestAPI::LeaderboardRestAPI(const std::string& leaderboardName)
    : leaderboardName(ToServerId(leaderboardName)) {}

// Addresses already built are not affected; the next request reads the config again.
void LeaderboardRestAPI::UpdateURL() { ProcessSettings().baseUrl.reset(); }

std::string LeaderboardRestAPI::GetRequestUrl(const std::string& action) {
  return BaseUrl() + "/leaderboard/" + action;
}

// With gameId "7" the board "gold" becomes "7:gold", which keeps equal board names of different
// games apart.
std::string LeaderboardRestAPI::ToServerId(const std::string& id) { return GlobalConfig::Ins()->gameId + ":" + id; }

// Keeps order and duplicates, and an empty list gives an empty value.
RequestValue LeaderboardRestAPI::ServerIds(const std::vector<std::string>& ids) {
  RequestValue::Items items;
  for (const std::string& id : ids) items.emplace_back(ToServerId(id));
  return RequestValue(std::move(items));
}

// The await has to sit inside the try block: returning the inner task instead would let its
// exception pass the handler. A reply that arrives with a nonzero code is handed on unchanged.
engine::Task<LeaderboardDataInternal> LeaderboardRestAPI::Read(std::string action, RequestPairs queries) {
  try {
    co_return co_await RestAPI::GET<LeaderboardDataInternal>(GetRequestUrl(action), std::move(queries));
  } catch (const std::exception& error) {
    engine::LogWarning("Leaderboard read failed: {}", error.what());
  }
  co_return FailedRead();
}

// Building the form and the address lies inside the try block too, so their exceptions are logged
// like a failed request. The task ends normally either way, so an awaiting caller cannot tell
// whether the write arrived.
engine::Task<> LeaderboardRestAPI::Write(std::string action, RequestPairs pairs) {
  try {
    WebForm form = WebRequestBuilder::BuilFormWithEncryptByKey(Keys().leaderboardFormKey, pairs);
    co_await RestAPI::POST(GetRequestUrl(action), std::move(form));
  } catch (const std::exception& error) {
    LogWriteFailure(error);
  }
}

// The pairs alternate names and values, so a new field must add both, in that order.
engine::Task<LeaderboardDataInternal> LeaderboardRestAPI::LoadTopScores(std::string userId, std::string leaderboardId,
                                                                        LeaderboardTimespan timeSpan,
                                                                        LeaderboardTimeForm timeForm, int maxRow) {
  return Read("top", {"id", ToServerId(leaderboardId), "userId", userId, "timeSpan", Number(timeSpan), "timeForm",
                      Number(timeForm), "maxRow", maxRow});
}

engine::Task<LeaderboardDataInternal> LeaderboardRestAPI::LoadCenterScores(std::string userId,
                                                                           std::string leaderboardId,
                                                                           LeaderboardTimespan timeSpan,
                                                                           LeaderboardTimeForm timeForm, int maxRow) {
  return Read("center", {"id", ToServerId(leaderboardId), "userId", userId, "timeSpan", Number(timeSpan), "timeForm",
                         Number(timeForm), "maxRow", maxRow});
}

// Board, timespan and start row come from the cursor, while the time form is passed apart because
// the cursor is built without it. After a first page of 25 rows, fromRow is 25.
engine::Task<LeaderboardDataInternal> LeaderboardRestAPI::LoadMoreScore(std::string userId,
                                                                        ScorePageToken nextPageToken,
                                                                        LeaderboardTimeForm timeForm, int maxRow) {
  return Read("more", {"id", ToServerId(nextPageToken.leaderboardId), "userId", userId, "timeSpan",
                       Number(nextPageToken.timespan), "timeForm", Number(timeForm), "fromRow", nextPageToken.MarkedRow,
                       "maxRow", maxRow});
}

engine::Task<LeaderboardDataInternal> LeaderboardRestAPI::LoadScores(std::string leaderboardId,
                                                                     LeaderboardTimespan timeSpan, int fromRow,
                                                                     int maxRow) {
  return Read("scores",
              {"id", ToServerId(leaderboardId), "timeSpan", Number(timeSpan), "fromRow", fromRow, "maxRow", maxRow});
}

// The first parameter is unnamed because the request carries no user id; it sends no timespan
// either.
engine::Task<LeaderboardDataInternal> LeaderboardRestAPI::LoadScoresByRange(std::string, std::string leaderboardId,
                                                                            std::uint64_t minScore,
                                                                            std::uint64_t maxScore, int fromRow,
                                                                            int maxRow) {
  return Read("range-scores", {"id", ToServerId(leaderboardId), "minScore", minScore, "maxScore", maxScore, "fromRow",
                               fromRow, "maxRow", maxRow});
}

// Missing metadata is sent as empty text, so the field is present in each report.
engine::Task<> LeaderboardRestAPI::ReportScoreAsync(std::string userId, std::string leaderboardId, std::uint64_t score,
                                                    std::optional<std::string> metadata, bool isOverride) {
  return Write("report-v3", {"id", ToServerId(leaderboardId), "score", score, "userId", userId, "metadata",
                             metadata.value_or(""), "override", Flag(isOverride)});
}

// One request reports the same score to the whole list of boards.
engine::Task<> LeaderboardRestAPI::ReportScoreAsync(std::string userId, std::vector<std::string> leaderboardIds,
                                                    std::uint64_t score, std::optional<std::string> metadata,
                                                    bool isOverride) {
  return Write("reports-v3", {"ids", ServerIds(leaderboardIds), "score", score, "userId", userId, "metadata",
                              metadata.value_or(""), "override", Flag(isOverride)});
}

// The record takes the name and metadata by move but the user id by copy, because the id is sent
// again as its own field.
engine::Task<> LeaderboardRestAPI::UpdateDataAsync(std::string userId, std::string leaderboardId, std::string userName,
                                                   std::string metadata) {
  std::string data = RestAPI::Serialize(LeaderboardScore(userId, std::move(userName), 0, std::move(metadata)));
  return Write("update", {"id", ToServerId(leaderboardId), "userId", userId, "data", std::move(data)});
}

engine::Task<> LeaderboardRestAPI::UpdateDataAsync(std::string userId, std::vector<std::string> leaderboardIds,
                                                   std::string userName, std::string metadata) {
  std::string data = RestAPI::Serialize(LeaderboardScore(userId, std::move(userName), 0, std::move(metadata)));
  return Write("update-datas", {"ids", ServerIds(leaderboardIds), "userId", userId, "data", std::move(data)});
}

engine::Task<> LeaderboardRestAPI::UpdateMetadataAsync(std::string userId, std::string leaderboardId,
                                                       std::string metadata) {
  return Write("update-meta", {"id", ToServerId(leaderboardId), "userId", userId, "metadata", metadata});
}

engine::Task<> LeaderboardRestAPI::UpdateMetadataAsync(std::string userId, std::vector<std::string> leaderboardIds,
                                                       std::string metadata) {
  return Write("update-metas", {"ids", ServerIds(leaderboardIds), "userId", userId, "metadata", metadata});
}

engine::Task<> LeaderboardRestAPI::UpdateNameAsync(std::string userId, std::string leaderboardId,
                                                   std::string userName) {
  return Write("update-name", {"id", ToServerId(leaderboardId), "userId", userId, "userName", userName});
}

engine::Task<> LeaderboardRestAPI::UpdateNameAsync(std::string userId, std::vector<std::string> leaderboardIds,
                                                   std::string userName) {
  return Write("update-names", {"ids", ServerIds(leaderboardIds), "userId", userId, "userName", userName});
}

// Does not use Write, because it needs the reply body. The game id is sent bare, without a board
// name, and an exception while reading the body gives none just like a failed request.
engine::Task<std::optional<GameIdResult>> LeaderboardRestAPI::RegisterGameID(std::string gameId,
                                                                             std::string applicationId) {
  try {
    WebForm form = WebRequestBuilder::BuilFormWithEncryptByKey(Keys().leaderboardFormKey,
                                                               {"gameId", gameId, "appId", applicationId});
    std::string body = co_await RestAPI::POST(GetRequestUrl("register"), std::move(form));
    co_return RestAPI::Deserialize<GameIdResult>(body);
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
  }
  co_return std::nullopt;
}

}  // namespace orvix

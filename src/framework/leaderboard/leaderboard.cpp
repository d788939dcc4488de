/*
 * Keeps loaded leaderboard pages in process-wide caches and goes to the REST client when an entry
 * has no data. A load finds or creates its entry, marks it in flight so that parallel callers wait
 * instead of asking again, and stores a reply whose code is 0. Paging appends to that entry,
 * guarded by its generation and row cursor, and needs the first page to be loaded before it.
 * Submitting a score drops cached data before the request, while name and metadata updates change
 * the player's cached rows in place.
 */
#include "framework/leaderboard/leaderboard.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/process_reset.h"
#include "framework/leaderboard/leaderboard_rest_api.h"
#include "framework/player/profile/user_data.h"

namespace orvix {
namespace {

using Cache = std::map<std::string, std::shared_ptr<LeaderboardData>, std::less<>>;

// RemoveAllCached walks these, so a timespan left out here would keep its old pages after a score
// is submitted.
constexpr LeaderboardTimespan kTimespans[] = {LeaderboardTimespan::Monthly, LeaderboardTimespan::Weekly,
                                              LeaderboardTimespan::AllTime};

struct Caches {
  // Keyed with 0 as the row count, because a board has one top entry that grows by paging.
  Cache topLeaderboards;
  Cache centerLeaderboards;
  Cache lastTopLeaderboards;
  Cache lastCenterLeaderboards;
  Cache byRangeLeaderboards;
  // Distinct row counts under which a centre page was stored, in order of first use and across
  // boards and time forms. RemoveAllCached needs them to rebuild the keys, and the own-score
  // checks use the first one.
  std::vector<int> maxCenterRowCacheds;
};

Caches& State() {
  static engine::ProcessState<Caches> caches;
  return caches.Get();
}

// Joins the parts with colons: board "gold" with scores 10 to 99 gives "gold:10:99".
std::string ToId(const std::string& id, const std::string& second, const std::string& third) {
  return id + ":" + second + ":" + third;
}

std::string ToId(const std::string& id, LeaderboardTimespan timeSpan, int rows) {
  return ToId(id, TimespanName(timeSpan), std::to_string(rows));
}

std::shared_ptr<LeaderboardData> Find(const Cache& cache, const std::string& key) {
  auto it = cache.find(key);
  return it == cache.end() ? nullptr : it->second;
}

// An entry can exist without data: it is made before the request and stays when the load fails, so
// callers test Exist() and not just the pointer.
std::shared_ptr<LeaderboardData> FindOrCreate(Cache& cache, const std::string& key) {
  std::shared_ptr<LeaderboardData>& entry = cache[key];
  if (!entry) entry = std::make_shared<LeaderboardData>();
  return entry;
}

// Returns the row object from the list itself, not a copy, so that a later name or metadata change
// shows in the list. Null rows are skipped, and a list without the player gives null.
std::shared_ptr<LeaderboardScore> FindOwnRow(const ScoreList& rows) {
  const std::string userId = UserData::UserId();
  auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row && row->userId == userId; });
  return it == rows.end() ? nullptr : *it;
}

bool HasOwnRow(const std::shared_ptr<LeaderboardData>& entry) {
  return entry && entry->Exist() && entry->PlayerScore();
}

// The new generation makes AppendPage and EndPaging ignore answers to pages asked for under the
// old data. lastRank lies on the entry, not in the data, and is left as it was.
void StoreReply(LeaderboardData& entry, LeaderboardDataInternal reply) {
  entry.data = std::move(reply);
  ++entry.generation;
}

// Empties the entry but keeps the object, so lastRank survives for GetLastRank and coroutines
// holding the entry see the changed generation. Null is accepted because RemoveAllCached tries
// keys that may never have been loaded.
void DropData(const std::shared_ptr<LeaderboardData>& entry) {
  if (!entry) return;
  entry->data.reset();
  ++entry->generation;
}

ScorePageToken Token(const std::string& id, LeaderboardTimespan timeSpan, PageDirection direction, int row) {
  return ScorePageToken{id, timeSpan, direction, row};
}

// Marks an entry's load in flight for as long as it lives; its end, however the load ends, lets the waiters go on.
class InFlight {
 public:
  explicit InFlight(std::shared_ptr<LeaderboardData> entry) : entry_(std::move(entry)) {
    entry_->requesting = true;
    entry_->pending = done_.GetTask();
  }
  // The flag is cleared before the waiters are released, so one that resumes at once does not find
  // the entry still marked as loading.
  ~InFlight() {
    entry_->requesting = false;
    done_.SetResult();
  }
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;

 private:
  std::shared_ptr<LeaderboardData> entry_;
  engine::TaskSource<> done_;
};

Cache& TopCache(LeaderboardTimeForm timeForm) {
  return timeForm == LeaderboardTimeForm::Current ? State().topLeaderboards : State().lastTopLeaderboards;
}

Cache& CenterCache(LeaderboardTimeForm timeForm) {
  return timeForm == LeaderboardTimeForm::Current ? State().centerLeaderboards : State().lastCenterLeaderboards;
}

// Gives the entry even when the load failed, then without data, so callers must test Exist(). An
// empty board with code 0 is stored and not asked for again.
engine::Task<std::shared_ptr<LeaderboardData>> LoadTopEntry(std::string id, LeaderboardTimespan timeSpan,
                                                            LeaderboardTimeForm timeForm, int maxRow) {
  std::shared_ptr<LeaderboardData> entry = FindOrCreate(TopCache(timeForm), ToId(id, timeSpan, 0));
  if (entry->Exist()) co_return entry;
  // A waiter does not retry: it returns whatever the first load left. No suspension lies between
  // this test and the mark below, so callers on one thread cannot both start a load.
  if (entry->requesting) {
    co_await entry->pending;
    co_return entry;
  }
  InFlight mark(entry);
  LeaderboardDataInternal reply =
      co_await LeaderboardRestAPI::LoadTopScores(UserData::UserId(), id, timeSpan, timeForm, maxRow);
  if (reply.code == 0) {
    // Swaps the server's separate own row for the one in the list, so both are one object. If the
    // page lacks the player this becomes null, and AppendPage may fill it later.
    if (reply.playerScore) reply.playerScore = FindOwnRow(reply.scores);
    StoreReply(*entry, std::move(reply));
    entry->prevPageToken = Token(id, timeSpan, PageDirection::Backward, maxRow);
    // Paging starts after the first page: with maxRow 25 the next request asks from row 25.
    entry->nextPageToken = Token(id, timeSpan, PageDirection::Forward, maxRow);
  }
  co_return entry;
}

// Unlike a top page, an empty reply is not stored, so the next call sends the request again.
engine::Task<std::shared_ptr<LeaderboardData>> LoadCenterEntry(std::string id, LeaderboardTimespan timeSpan,
                                                               LeaderboardTimeForm timeForm, int maxRow) {
  // Clamped before the key is built, so requests for 21 and for 50 rows share the entry for 21.
  int rows = std::min(maxRow, Leaderboard::kMaxCenterRow);
  std::shared_ptr<LeaderboardData> entry = FindOrCreate(CenterCache(timeForm), ToId(id, timeSpan, rows));
  if (entry->Exist()) co_return entry;
  if (entry->requesting) {
    co_await entry->pending;
    co_return entry;
  }
  InFlight mark(entry);
  LeaderboardDataInternal reply =
      co_await LeaderboardRestAPI::LoadCenterScores(UserData::UserId(), id, timeSpan, timeForm, rows);
  if (reply.code == 0 && !reply.scores.empty()) {
    reply.playerScore = FindOwnRow(reply.scores);
    // Without an own row in the reply, the earlier rank stays.
    if (reply.playerScore) entry->lastRank = reply.playerScore->rank;
    StoreReply(*entry, std::move(reply));
    std::vector<int>& counts = State().maxCenterRowCacheds;
    if (std::find(counts.begin(), counts.end(), rows) == counts.end()) counts.push_back(rows);
  }
  co_return entry;
}

// None tells a failed load apart from an empty board, which gives an empty list.
engine::Task<std::optional<ScoreList>> LoadTopRows(std::string id, LeaderboardTimespan timeSpan,
                                                   LeaderboardTimeForm timeForm) {
  std::shared_ptr<LeaderboardData> entry = co_await LoadTopEntry(id, timeSpan, timeForm, Leaderboard::kMaxRow);
  if (!entry->Exist()) co_return std::nullopt;
  co_return entry->Scores();
}

engine::Task<ScoreList> LoadCenterRows(std::string id, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm,
                                       int maxRow) {
  std::shared_ptr<LeaderboardData> entry = co_await LoadCenterEntry(id, timeSpan, timeForm, maxRow);
  co_return entry->Exist() ? entry->Scores() : ScoreList{};
}

// Adds a page to an entry that still holds the data it was asked for, at the row it was asked from; a late or
// doubled answer changes nothing. Fills the own row when the server says the player is on the board.
bool AppendPage(LeaderboardData& entry, int generation, int fromRow, LeaderboardDataInternal& page) {
  // The generation rejects a page asked for before the data was replaced or dropped. The row
  // rejects a double: if two calls both ask from row 25, the first moves the cursor to 50 and the
  // second no longer matches.
  if (!entry.Exist() || entry.generation != generation || entry.nextPageToken.MarkedRow != fromRow) return false;
  ScoreList& rows = entry.data->scores;
  rows.insert(rows.end(), page.scores.begin(), page.scores.end());
  // Moves by the full page size even when the page is shorter, since the cursor counts rows asked
  // for, not rows received.
  entry.nextPageToken.MarkedRow += Leaderboard::kMaxRow;
  if (page.playerScore && !entry.data->playerScore) entry.data->playerScore = FindOwnRow(rows);
  return true;
}

// A refused page ends the paging: the board counts as complete with what it holds.
void EndPaging(LeaderboardData& entry, int generation, int fromRow) {
  // The same tests as in AppendPage, so a late refusal cannot close a board that was reloaded or
  // paged on meanwhile.
  if (!entry.Exist() || entry.generation != generation || entry.nextPageToken.MarkedRow != fromRow) return;
  entry.data->maxRange = static_cast<int>(entry.Scores().size());
}

// Without a first page, or once the rows held reach MaxRange(), this gives an empty list and sends
// no request. With a MaxRange() of 60, two calls asking from rows 25 and 50 bring the entry from
// 25 to 60 rows.
engine::Task<ScoreList> LoadMoreEntry(std::string id, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm) {
  std::shared_ptr<LeaderboardData> entry = Find(TopCache(timeForm), ToId(id, timeSpan, 0));
  if (!entry || !entry->Exist() || static_cast<int>(entry->Scores().size()) >= entry->MaxRange()) co_return ScoreList{};
  // Generation and cursor are copied before the await, because the entry can be dropped, reloaded
  // or paged while the request runs.
  int generation = entry->generation;
  ScorePageToken token = entry->nextPageToken;
  LeaderboardDataInternal page =
      co_await LeaderboardRestAPI::LoadMoreScore(UserData::UserId(), token, timeForm, Leaderboard::kMaxRow);
  if (page.code != 0) {
    EndPaging(*entry, generation, token.MarkedRow);
    co_return ScoreList{};
  }
  if (!AppendPage(*entry, generation, token.MarkedRow, page)) co_return ScoreList{};
  entry->data->maxRange = page.maxRange;
  co_return page.scores;
}

// -1 while a full page may be followed by more, else every row is loaded.
int RangeMaxRange(const LeaderboardDataInternal& page, int total) {
  return static_cast<int>(page.scores.size()) == Leaderboard::kMaxRow ? -1 : total;
}

// Walks the current top and centre caches; own rows in the Last and by-range caches keep their old
// name and metadata.
void ForTopAndCenter(const std::function<void(LeaderboardScore&)>& change) {
  for (Cache* cache : {&State().topLeaderboards, &State().centerLeaderboards}) {
    for (auto& [key, entry] : *cache) {
      if (HasOwnRow(entry)) change(*entry->PlayerScore());
    }
  }
}

void UpdateMetadataLocally(const std::string& metadata) {
  ForTopAndCenter([&](LeaderboardScore& row) { row.UpdateMetadata(metadata); });
}

void UpdateNameLocally() {
  std::string name = UserData::UserName();
  ForTopAndCenter([&](LeaderboardScore& row) { row.UpdateUserName(name); });
}

// Drops what a new score on the board can change. With stored counts 21 and 5 it tries 18 keys:
// three timespans, each with two top and four centre entries.
void RemoveAllCached(const std::string& id) {
  Caches& state = State();
  for (LeaderboardTimespan timeSpan : kTimespans) {
    for (Cache* cache : {&state.topLeaderboards, &state.lastTopLeaderboards})
      DropData(Find(*cache, ToId(id, timeSpan, 0)));
    for (int rows : state.maxCenterRowCacheds) {
      for (Cache* cache : {&state.centerLeaderboards, &state.lastCenterLeaderboards}) {
        DropData(Find(*cache, ToId(id, timeSpan, rows)));
      }
    }
  }
  // The by-range cache is cleared for other boards too. The data is dropped first, because a
  // paging call may still hold an entry, and the raised generation makes it discard its page.
  for (auto& [key, entry] : state.byRangeLeaderboards) DropData(entry);
  state.byRangeLeaderboards.clear();
}

std::optional<std::string> NonEmpty(std::optional<std::string> text) {
  if (text && text->empty()) return std::nullopt;
  return text;
}

// Answers from the cache without a request, under the row count that was stored first: with counts
// 21 and 5 it looks at the 21-row page. False until some centre page has been stored.
bool CheckHaveMyScore(const Cache& cache, const std::string& id, LeaderboardTimespan timeSpan) {
  const std::vector<int>& counts = State().maxCenterRowCacheds;
  return !counts.empty() && HasOwnRow(Find(cache, ToId(id, timeSpan, counts.front())));
}

// Takes the player's row from a centre page of 5 rows. When that page is cached without such a
// row, LoadCenterEntry returns it at once and the result is null without a new request.
engine::Task<std::shared_ptr<LeaderboardScore>> LoadMyScoreAsync(LeaderboardTimeForm timeForm, std::string id,
                                                                 LeaderboardTimespan timeSpan) {
  std::string key = ToId(id, timeSpan, Leaderboard::kMyScoreRows);
  std::shared_ptr<LeaderboardData> entry = Find(CenterCache(timeForm), key);
  if (HasOwnRow(entry)) co_return entry->PlayerScore();
  co_await LoadCenterEntry(id, timeSpan, timeForm, Leaderboard::kMyScoreRows);
  entry = Find(CenterCache(timeForm), key);
  co_return entry && entry->Exist() ? entry->PlayerScore() : nullptr;
}

}  // namespace

// Runs in the caller before the task is returned, so the boards are dropped at once, not when the
// server answers. The local metadata change then reaches the player's rows on other boards still
// cached.
engine::Task<> Leaderboard::SubmitScoreAsync(std::vector<std::string> leaderboardIds, std::uint64_t score,
                                             std::optional<std::string> metadata, bool isOverride) {
  for (const std::string& id : leaderboardIds) RemoveAllCached(id);
  metadata = NonEmpty(std::move(metadata));
  if (metadata) UpdateMetadataLocally(*metadata);
  return LeaderboardRestAPI::ReportScoreAsync(UserData::UserId(), std::move(leaderboardIds), score, std::move(metadata),
                                              isOverride);
}

engine::Task<> Leaderboard::SubmitScoreAsync(std::string leaderboardId, std::uint64_t score,
                                             std::optional<std::string> metadata, bool isOverride) {
  RemoveAllCached(leaderboardId);
  metadata = NonEmpty(std::move(metadata));
  if (metadata) UpdateMetadataLocally(*metadata);
  return LeaderboardRestAPI::ReportScoreAsync(UserData::UserId(), std::move(leaderboardId), score, std::move(metadata),
                                              isOverride);
}

// The task is not awaited. The REST client catches and logs a failed write, so the caller learns
// nothing of it.
void Leaderboard::SubmitScore(std::string leaderboardId, std::uint64_t score, bool isOverride) {
  RemoveAllCached(leaderboardId);
  LeaderboardRestAPI::ReportScoreAsync(UserData::UserId(), std::move(leaderboardId), score, std::nullopt, isOverride);
}

// Without metadata nothing happens, not even the name change; UpdateName is the call that sends a
// name alone.
engine::Task<> Leaderboard::UpdateUserData(std::vector<std::string> leaderboardIds,
                                           std::optional<std::string> metadata) {
  metadata = NonEmpty(std::move(metadata));
  if (!metadata) return engine::Task<>::FromResult();
  UpdateMetadataLocally(*metadata);
  UpdateNameLocally();
  return LeaderboardRestAPI::UpdateDataAsync(UserData::UserId(), std::move(leaderboardIds), UserData::UserName(),
                                             *metadata);
}

engine::Task<> Leaderboard::UpdateUserData(std::string leaderboardId, std::optional<std::string> metadata) {
  metadata = NonEmpty(std::move(metadata));
  if (!metadata) return engine::Task<>::FromResult();
  UpdateMetadataLocally(*metadata);
  UpdateNameLocally();
  return LeaderboardRestAPI::UpdateDataAsync(UserData::UserId(), std::move(leaderboardId), UserData::UserName(),
                                             *metadata);
}

// Changes the cached rows before the request and does not take that back if the write fails.
engine::Task<> Leaderboard::UpdateMetaData(std::vector<std::string> leaderboardIds,
                                           std::optional<std::string> metadata) {
  metadata = NonEmpty(std::move(metadata));
  if (!metadata) return engine::Task<>::FromResult();
  UpdateMetadataLocally(*metadata);
  return LeaderboardRestAPI::UpdateMetadataAsync(UserData::UserId(), std::move(leaderboardIds), *metadata);
}

engine::Task<> Leaderboard::UpdateMetaData(std::string leaderboardId, std::optional<std::string> metadata) {
  metadata = NonEmpty(std::move(metadata));
  if (!metadata) return engine::Task<>::FromResult();
  UpdateMetadataLocally(*metadata);
  return LeaderboardRestAPI::UpdateMetadataAsync(UserData::UserId(), std::move(leaderboardId), *metadata);
}

// Local rows and the request both take the name from UserData, so a new name must be set there
// before this call.
engine::Task<> Leaderboard::UpdateName(std::vector<std::string> leaderboardIds) {
  UpdateNameLocally();
  return LeaderboardRestAPI::UpdateNameAsync(UserData::UserId(), std::move(leaderboardIds), UserData::UserName());
}

engine::Task<> Leaderboard::UpdateName(std::string leaderboardId) {
  UpdateNameLocally();
  return LeaderboardRestAPI::UpdateNameAsync(UserData::UserId(), std::move(leaderboardId), UserData::UserName());
}

engine::Task<std::optional<ScoreList>> Leaderboard::LoadTopScores(std::string leaderboardId,
                                                                  LeaderboardTimespan timeSpan) {
  return LoadTopRows(std::move(leaderboardId), timeSpan, LeaderboardTimeForm::Current);
}

engine::Task<std::optional<ScoreList>> Leaderboard::LoadLastTopScores(std::string leaderboardId,
                                                                      LeaderboardTimespan timeSpan) {
  return LoadTopRows(std::move(leaderboardId), timeSpan, LeaderboardTimeForm::Last);
}

// Hands out the live cache entry, so later paging and drops show in it. After a failed load it
// holds no data, and Scores() may be called only when Exist() is true.
engine::Task<std::shared_ptr<LeaderboardData>> Leaderboard::GetLeaderboardAsync(std::string leaderboardId,
                                                                                LeaderboardTimespan timeSpan) {
  return LoadTopEntry(std::move(leaderboardId), timeSpan, LeaderboardTimeForm::Current, kMaxRow);
}

bool Leaderboard::HasAllScores(const std::string& leaderboardId, LeaderboardTimespan timeSpan,
                               LeaderboardTimeForm timeForm) {
  std::shared_ptr<LeaderboardData> entry = Find(TopCache(timeForm), ToId(leaderboardId, timeSpan, 0));
  return entry && entry->Exist() && static_cast<int>(entry->Scores().size()) >= entry->MaxRange();
}

engine::Task<ScoreList> Leaderboard::LoadMoreScores(std::string leaderboardId, LeaderboardTimespan timeSpan) {
  return LoadMoreEntry(std::move(leaderboardId), timeSpan, LeaderboardTimeForm::Current);
}

engine::Task<ScoreList> Leaderboard::LoadMoreLastScores(std::string leaderboardId, LeaderboardTimespan timeSpan) {
  return LoadMoreEntry(std::move(leaderboardId), timeSpan, LeaderboardTimeForm::Last);
}

engine::Task<ScoreList> Leaderboard::LoadCenterScores(std::string leaderboardId, LeaderboardTimespan timeSpan,
                                                      int maxRow) {
  return LoadCenterRows(std::move(leaderboardId), timeSpan, LeaderboardTimeForm::Current, maxRow);
}

engine::Task<ScoreList> Leaderboard::LoadLastCenterScores(std::string leaderboardId, LeaderboardTimespan timeSpan,
                                                          int maxRow) {
  return LoadCenterRows(std::move(leaderboardId), timeSpan, LeaderboardTimeForm::Last, maxRow);
}

// Bypasses the caches: each call sends a request, and later local updates do not touch the rows
// returned here. A failed read gives an empty list.
engine::Task<ScoreList> Leaderboard::LoadScores(std::string leaderboardId, LeaderboardTimespan timeSpan, int fromIndex,
                                                int limit) {
  LeaderboardDataInternal page = co_await LeaderboardRestAPI::LoadScores(leaderboardId, timeSpan, fromIndex, limit);
  co_return page.code == 0 ? page.scores : ScoreList{};
}

// A caller that waited gets the same outcome as the one that loaded, including the exception when
// no data came.
engine::Task<ScoreList> Leaderboard::LoadScoresByRange(std::string leaderboardId, std::uint64_t minScore,
                                                       std::uint64_t maxScore) {
  std::shared_ptr<LeaderboardData> entry = FindOrCreate(
      State().byRangeLeaderboards, ToId(leaderboardId, std::to_string(minScore), std::to_string(maxScore)));
  if (entry->Exist()) co_return entry->Scores();
  if (entry->requesting) {
    co_await entry->pending;
  } else {
    // Scoped to this branch, so the waiters are released before the test for data below may throw.
    InFlight mark(entry);
    LeaderboardDataInternal reply = co_await LeaderboardRestAPI::LoadScoresByRange(UserData::UserId(), leaderboardId,
                                                                                   minScore, maxScore, 0, kMaxRow);
    if (reply.code == 0) {
      // Has to precede StoreReply, which moves the reply away. Replaces the server's maxRange by
      // one worked out from the page size.
      reply.maxRange = RangeMaxRange(reply, static_cast<int>(reply.scores.size()));
      if (reply.playerScore) reply.playerScore = FindOwnRow(reply.scores);
      StoreReply(*entry, std::move(reply));
      entry->prevPageToken = Token(leaderboardId, LeaderboardTimespan::AllTime, PageDirection::Backward, kMaxRow);
      entry->nextPageToken = Token(leaderboardId, LeaderboardTimespan::AllTime, PageDirection::Forward, kMaxRow);
    }
  }
  if (!entry->Exist()) throw std::runtime_error("The scores of " + leaderboardId + " in the range could not be loaded");
  co_return entry->Scores();
}

engine::Task<ScoreList> Leaderboard::LoadMoreScoresByRange(std::string leaderboardId, std::uint64_t minScore,
                                                           std::uint64_t maxScore) {
  std::shared_ptr<LeaderboardData> entry =
      Find(State().byRangeLeaderboards, ToId(leaderboardId, std::to_string(minScore), std::to_string(maxScore)));
  if (!entry || !entry->Exist()) co_return ScoreList{};
  // The sign test is needed because -1 means more may follow, and any size would pass a comparison
  // with it.
  if (entry->MaxRange() > 0 && static_cast<int>(entry->Scores().size()) >= entry->MaxRange()) co_return ScoreList{};
  int generation = entry->generation;
  int fromRow = entry->nextPageToken.MarkedRow;
  LeaderboardDataInternal page = co_await LeaderboardRestAPI::LoadScoresByRange(UserData::UserId(), leaderboardId,
                                                                                minScore, maxScore, fromRow, kMaxRow);
  if (page.code != 0) {
    EndPaging(*entry, generation, fromRow);
    co_return ScoreList{};
  }
  if (!AppendPage(*entry, generation, fromRow, page)) co_return ScoreList{};
  // Runs after the append, so the size includes the new page: 25 rows plus 7 give 32 and end the
  // paging.
  entry->data->maxRange = RangeMaxRange(page, static_cast<int>(entry->Scores().size()));
  co_return page.scores;
}

bool Leaderboard::HasAllScoresByRange(const std::string& leaderboardId, std::uint64_t minScore,
                                      std::uint64_t maxScore) {
  std::shared_ptr<LeaderboardData> entry =
      Find(State().byRangeLeaderboards, ToId(leaderboardId, std::to_string(minScore), std::to_string(maxScore)));
  return entry && entry->Exist() && entry->MaxRange() >= 1 &&
         static_cast<int>(entry->Scores().size()) >= entry->MaxRange();
}

bool Leaderboard::HaveMyScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan) {
  return CheckHaveMyScore(State().centerLeaderboards, leaderboardId, timeSpan);
}

bool Leaderboard::HaveMyLastScore(const std::string& leaderboardId, LeaderboardTimespan timeSpan) {
  return CheckHaveMyScore(State().lastCenterLeaderboards, leaderboardId, timeSpan);
}

engine::Task<std::shared_ptr<LeaderboardScore>> Leaderboard::LoadMyScore(std::string leaderboardId,
                                                                         LeaderboardTimespan timeSpan) {
  return LoadMyScoreAsync(LeaderboardTimeForm::Current, std::move(leaderboardId), timeSpan);
}

engine::Task<std::shared_ptr<LeaderboardScore>> Leaderboard::LoadMyLastScore(std::string leaderboardId,
                                                                             LeaderboardTimespan timeSpan) {
  return LoadMyScoreAsync(LeaderboardTimeForm::Last, std::move(leaderboardId), timeSpan);
}

// Gives the rank from the latest stored page that held the player's row. It outlives the drop made
// by a submitted score, until a reload replaces it. -1 means no entry, and an entry that never
// held the player's row gives 0.
int Leaderboard::GetLastRank(const std::string& leaderboardId, LeaderboardTimespan timeSpan) {
  const std::vector<int>& counts = State().maxCenterRowCacheds;
  if (counts.empty()) return -1;
  std::shared_ptr<LeaderboardData> entry =
      Find(State().centerLeaderboards, ToId(leaderboardId, timeSpan, counts.front()));
  return entry ? entry->lastRank : -1;
}

}  // namespace orvix

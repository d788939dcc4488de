/*
 * Turns each leaderboard request into a BoardRequest, reads its fields in a handler and passes
 * them to the one BoardStore the module owns. Register ties every action name to a member
 * function: Read builds the request from the query, Write from the form with the key loaded at
 * construction. Reads of a single period end in ReplyPage, while RangeScores builds its own reply
 * from a span of rows. Score writes cover every current period at once, and the singular and
 * plural actions share one path by passing a list of boards. A handler refuses input by throwing,
 * and the context turns that into the error reply.
 */
#include "server/leaderboard/leaderboard_routes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>

#include "server/leaderboard/board_request.h"
#include "server/leaderboard/board_store.h"

namespace server {
namespace {

// The upper bound handed over with each "maxRow"; the lower bound there is 1, so a page is never
// asked for with zero rows.
constexpr int kMaxRows = 100;
constexpr std::size_t kMaxNameBytes = 256;
constexpr std::size_t kMaxMetadataBytes = 4096;
// The spans a reported score is filed under. CurrentPeriods makes one key for each entry, so an
// entry added here makes every report reach one more period.
constexpr BoardSpan kSpans[] = {BoardSpan::Monthly, BoardSpan::Weekly, BoardSpan::AllTime};

// The form key shared with the game, from the keys file's "leaderboardFormKey"; empty when there is none.
std::string ReadFormKey(const std::filesystem::path& keysFile) {
  // Having no keys file is a valid setup and stays silent. A named file that is missing, broken or
  // without a text under the key falls through to the message below.
  if (keysFile.empty()) return {};
  std::ifstream file(keysFile);
  // With exceptions off, a file that did not open or does not parse gives a discarded value. That
  // is not an object, so the test below fails before any member is looked up.
  nlohmann::json keys = nlohmann::json::parse(file, nullptr, false);
  if (keys.is_object() && keys.contains("leaderboardFormKey") && keys["leaderboardFormKey"].is_string()) {
    return keys["leaderboardFormKey"].get<std::string>();
  }
  std::cerr << "tilebasket-server: " << keysFile.string()
            << " gives no leaderboard form key; board writes are refused\n";
  return {};
}

// ordered_json keeps the members in the order written here, where plain json would sort them by
// name.
nlohmann::ordered_json RowJson(const BoardRow& row) {
  return {{"userId", row.userId},
          {"userName", row.userName},
          {"value", row.value},
          {"rank", row.rank},
          {"metadata", row.metadata}};
}

// The routes hold the module, so it lives as long as the server that serves them.
class LeaderboardModule : public std::enable_shared_from_this<LeaderboardModule> {
 public:
  // The keys file is read this once, so a changed key takes effect only with a new module.
  explicit LeaderboardModule(ServerContext& context)
      : context_(context), store_(context.db), formKey_(ReadFormKey(context.options.keysFile)) {}

  // Call it only on an object that a shared_ptr already owns, because shared_from_this throws
  // otherwise.
  void Register();

 private:
  using Handler = void (LeaderboardModule::*)(const BoardRequest&, httplib::Response&);
  void Read(const std::string& action, Handler handler);
  void Write(const std::string& action, Handler handler);

  void Top(const BoardRequest& request, httplib::Response& response);
  void Center(const BoardRequest& request, httplib::Response& response);
  void More(const BoardRequest& request, httplib::Response& response);
  void Scores(const BoardRequest& request, httplib::Response& response);
  void RangeScores(const BoardRequest& request, httplib::Response& response);
  void Report(const BoardRequest& request, httplib::Response& response);
  void Reports(const BoardRequest& request, httplib::Response& response);
  void UpdateData(const BoardRequest& request, httplib::Response& response);
  void UpdateDatas(const BoardRequest& request, httplib::Response& response);
  void UpdateMeta(const BoardRequest& request, httplib::Response& response);
  void UpdateMetas(const BoardRequest& request, httplib::Response& response);
  void UpdateName(const BoardRequest& request, httplib::Response& response);
  void UpdateNames(const BoardRequest& request, httplib::Response& response);
  void RegisterGame(const BoardRequest& request, httplib::Response& response);

  // A page of a board's period from a row on, with the asking player's own row when they are on it.
  void ReplyPage(httplib::Response& response, const std::string& board, const std::optional<std::string>& period,
                 int from, int count, const std::string& userId);
  std::vector<std::string> CurrentPeriods() const;
  void ReportScore(const BoardRequest& request, const std::vector<std::string>& boards);
  // The name and metadata of the row text a game sends in "data".
  void UpdateFromData(const BoardRequest& request, const std::vector<std::string>& boards);

  // Held by reference, so the context must outlive the routes that keep this module alive.
  ServerContext& context_;
  BoardStore store_;
  std::string formKey_;
};

void LeaderboardModule::Register() {
  Read("top", &LeaderboardModule::Top);
  Read("center", &LeaderboardModule::Center);
  Read("more", &LeaderboardModule::More);
  Read("scores", &LeaderboardModule::Scores);
  Read("range-scores", &LeaderboardModule::RangeScores);
  Write("report-v3", &LeaderboardModule::Report);
  Write("reports-v3", &LeaderboardModule::Reports);
  Write("update", &LeaderboardModule::UpdateData);
  Write("update-datas", &LeaderboardModule::UpdateDatas);
  Write("update-meta", &LeaderboardModule::UpdateMeta);
  Write("update-metas", &LeaderboardModule::UpdateMetas);
  Write("update-name", &LeaderboardModule::UpdateName);
  Write("update-names", &LeaderboardModule::UpdateNames);
  Write("register", &LeaderboardModule::RegisterGame);
}

// Each route's closure holds its own shared_ptr to the module, and that is all that keeps the
// module alive after registration. The action "top" becomes the path "/leaderboard/top".
void LeaderboardModule::Read(const std::string& action, Handler handler) {
  context_.Get("/leaderboard/" + action,
               [self = shared_from_this(), handler](const httplib::Request& request, httplib::Response& response) {
                 ((*self).*handler)(BoardRequest::FromQuery(request), response);
               });
}

// Works as Read does, but for POST. The key is reached through self at each request, so no route
// holds a copy of its own.
void LeaderboardModule::Write(const std::string& action, Handler handler) {
  context_.Post("/leaderboard/" + action,
                [self = shared_from_this(), handler](const httplib::Request& request, httplib::Response& response) {
                  ((*self).*handler)(BoardRequest::FromForm(request, self->formKey_), response);
                });
}

std::vector<std::string> LeaderboardModule::CurrentPeriods() const {
  std::vector<std::string> periods;
  // The dereference relies on PeriodKey having a key for the current form of every span in kSpans.
  // The keys come out in the order of that table.
  for (BoardSpan span : kSpans) periods.push_back(*PeriodKey(span, BoardForm::Current, context_.clock.UnixSeconds()));
  return periods;
}

void LeaderboardModule::ReplyPage(httplib::Response& response, const std::string& board,
                                  const std::optional<std::string>& period, int from, int count,
                                  const std::string& userId) {
  nlohmann::ordered_json reply = {{"code", 0}, {"scores", nlohmann::ordered_json::array()}};
  int size = 0;
  // Without a period the reply is still a success: an empty "scores", a "maxRange" of 0 and no
  // "playerScore".
  if (period) {
    for (const BoardRow& row : store_.Rows(board, *period, from, count)) reply["scores"].push_back(RowJson(row));
    if (!userId.empty()) {
      // The lookup is given no row range, so the player's own row does not depend on which page
      // was asked for. The member is left out, not set to null, when there is no such row.
      if (std::optional<BoardRow> own = store_.PlayerRow(board, *period, userId)) reply["playerScore"] = RowJson(*own);
    }
    size = store_.Size(board, *period);
  }
  // The size of the whole board in this period, not the number of rows sent, so a client can tell
  // how far it may page.
  reply["maxRange"] = size;
  ReplyJson(response, reply);
}

// The page that starts at row 0, since rows are counted from 0 here.
void LeaderboardModule::Top(const BoardRequest& request, httplib::Response& response) {
  std::string board = request.BoardId("id");
  std::string userId = request.UserId();
  std::optional<std::string> period = PeriodKey(request.Span(), request.Form(), context_.clock.UnixSeconds());
  ReplyPage(response, board, period, 0, request.Int("maxRow", 1, kMaxRows), userId);
}

// The page that holds the player as near its middle as the board's ends allow; the top page when the player is
// not on the board.
void LeaderboardModule::Center(const BoardRequest& request, httplib::Response& response) {
  std::string board = request.BoardId("id");
  std::string userId = request.UserId();
  std::optional<std::string> period = PeriodKey(request.Span(), request.Form(), context_.clock.UnixSeconds());
  int count = request.Int("maxRow", 1, kMaxRows);
  int from = 0;
  if (period) {
    if (std::optional<int> index = store_.IndexOf(board, *period, userId)) {
      // For 10 rows of a board of 200, index 50 gives min(45, 190) = 45, index 198 gives min(193,
      // 190) = 190 so that the last page is full, and index 2 gives -3, raised to 0. The max comes
      // last because a board shorter than the page makes the second term negative too.
      from = std::max(0, std::min(*index - count / 2, store_.Size(board, *period) - count));
    }
  }
  ReplyPage(response, board, period, from, count, userId);
}

void LeaderboardModule::More(const BoardRequest& request, httplib::Response& response) {
  std::string board = request.BoardId("id");
  std::string userId = request.UserId();
  std::optional<std::string> period = PeriodKey(request.Span(), request.Form(), context_.clock.UnixSeconds());
  // The start row is the client's and is not compared with the board's size here; the store gets
  // it as it is.
  int from = request.Int("fromRow", 0, std::numeric_limits<int>::max());
  ReplyPage(response, board, period, from, request.Int("maxRow", 1, kMaxRows), userId);
}

void LeaderboardModule::Scores(const BoardRequest& request, httplib::Response& response) {
  std::string board = request.BoardId("id");
  // The form is fixed to the current one, so unlike Top, Center and More this action does not read
  // it from the request.
  std::optional<std::string> period = PeriodKey(request.Span(), BoardForm::Current, context_.clock.UnixSeconds());
  int from = request.Int("fromRow", 0, std::numeric_limits<int>::max());
  // The empty user id makes ReplyPage skip the player's own row.
  ReplyPage(response, board, period, from, request.Int("maxRow", 1, kMaxRows), "");
}

// All-time rows whose score lies in the range; maxRange counts those rows.
void LeaderboardModule::RangeScores(const BoardRequest& request, httplib::Response& response) {
  std::string board = request.BoardId("id");
  std::uint64_t minScore = request.Unsigned("minScore");
  std::uint64_t maxScore = request.Unsigned("maxScore");
  int from = request.Int("fromRow", 0, std::numeric_limits<int>::max());
  int count = request.Int("maxRow", 1, kMaxRows);
  std::string period = *PeriodKey(BoardSpan::AllTime, BoardForm::Current, context_.clock.UnixSeconds());
  // The span is half open: first is the first matching row and end is one past the last, so end -
  // first is their number.
  auto [first, end] = store_.ScoreSpan(board, period, minScore, maxScore);
  nlohmann::ordered_json reply = {{"code", 0}, {"scores", nlohmann::ordered_json::array()}};
  // With rows 20 to 50 matching, "fromRow" 25 starts at 45 and at most 5 rows follow; "fromRow" 40
  // is cut to 30, which starts at 50 and leaves 0 rows. Cutting before adding also keeps a
  // "fromRow" near the int limit from overflowing the sum.
  int start = first + std::min(from, end - first);
  for (const BoardRow& row : store_.Rows(board, period, start, std::min(count, end - start))) {
    reply["scores"].push_back(RowJson(row));
  }
  reply["maxRange"] = end - first;
  ReplyJson(response, reply);
}

// All fields are read before the store is called, so a refused field leaves the boards as they
// were. One call hands over every board together with every current period; the callers send the
// reply.
void LeaderboardModule::ReportScore(const BoardRequest& request, const std::vector<std::string>& boards) {
  std::uint64_t score = request.Unsigned("score");
  std::string userId = request.UserId();
  std::string metadata = request.OptionalText("metadata", kMaxMetadataBytes);
  bool replace = request.Flag("override");
  store_.Report(boards, CurrentPeriods(), userId, score, replace, metadata);
}

void LeaderboardModule::Report(const BoardRequest& request, httplib::Response& response) {
  // The braces make a list of one board, so a single report takes the same path as Reports.
  ReportScore(request, {request.BoardId("id")});
  ReplyJson(response, {{"code", 0}});
}

void LeaderboardModule::Reports(const BoardRequest& request, httplib::Response& response) {
  ReportScore(request, request.BoardIds("ids"));
  ReplyJson(response, {{"code", 0}});
}

void LeaderboardModule::UpdateFromData(const BoardRequest& request, const std::vector<std::string>& boards) {
  std::string userId = request.UserId();
  // The limit comes to 256 + 4096 + 1024 = 5376 bytes: both texts at their longest, with 1024 left
  // for the JSON around them.
  nlohmann::json row =
      nlohmann::json::parse(request.Text("data", kMaxNameBytes + kMaxMetadataBytes + 1024), nullptr, false);
  // An absent member gives an empty text, the same value UpdateMeta and UpdateName pass for the
  // field they do not carry. A member that is there but is null, another type or too long refuses
  // the whole request.
  auto member = [&row](const char* name, std::size_t maxBytes) {
    if (!row.contains(name)) return std::string();
    const nlohmann::json& value = row[name];
    // The type is tested first because get_ref throws on a value that is not a string, which would
    // end as a 500 and not as this 400. The size is in bytes, not in characters.
    if (!value.is_string() || value.get_ref<const std::string&>().size() > maxBytes) {
      throw RequestError(400, error_code::kInvalidArgument, std::string("\"data\" has no usable ") + name);
    }
    return value.get<std::string>();
  };
  // This must come before the calls of member: contains answers false for anything but an object,
  // so broken text would otherwise pass as an update with both texts empty.
  if (row.is_discarded() || !row.is_object()) {
    throw RequestError(400, error_code::kInvalidArgument, "\"data\" is not a row");
  }
  std::string name = member("userName", kMaxNameBytes);
  std::string metadata = member("metadata", kMaxMetadataBytes);
  store_.UpdatePlayer(boards, userId, name, metadata);
}

void LeaderboardModule::UpdateData(const BoardRequest& request, httplib::Response& response) {
  UpdateFromData(request, {request.BoardId("id")});
  ReplyJson(response, {{"code", 0}});
}

void LeaderboardModule::UpdateDatas(const BoardRequest& request, httplib::Response& response) {
  UpdateFromData(request, request.BoardIds("ids"));
  ReplyJson(response, {{"code", 0}});
}

void LeaderboardModule::UpdateMeta(const BoardRequest& request, httplib::Response& response) {
  std::vector<std::string> boards{request.BoardId("id")};
  // The empty name matches what UpdateFromData passes for a row without "userName".
  store_.UpdatePlayer(boards, request.UserId(), "", request.Text("metadata", kMaxMetadataBytes));
  ReplyJson(response, {{"code", 0}});
}

void LeaderboardModule::UpdateMetas(const BoardRequest& request, httplib::Response& response) {
  std::vector<std::string> boards = request.BoardIds("ids");
  store_.UpdatePlayer(boards, request.UserId(), "", request.Text("metadata", kMaxMetadataBytes));
  ReplyJson(response, {{"code", 0}});
}

void LeaderboardModule::UpdateName(const BoardRequest& request, httplib::Response& response) {
  std::vector<std::string> boards{request.BoardId("id")};
  // Here the metadata is the empty one, the mirror of UpdateMeta.
  store_.UpdatePlayer(boards, request.UserId(), request.Text("userName", kMaxNameBytes), "");
  ReplyJson(response, {{"code", 0}});
}

void LeaderboardModule::UpdateNames(const BoardRequest& request, httplib::Response& response) {
  std::vector<std::string> boards = request.BoardIds("ids");
  store_.UpdatePlayer(boards, request.UserId(), request.Text("userName", kMaxNameBytes), "");
  ReplyJson(response, {{"code", 0}});
}

void LeaderboardModule::RegisterGame(const BoardRequest& request, httplib::Response& response) {
  std::string gameId = request.Text("gameId", 128);
  std::string appId = request.Text("appId", 256);
  // Both texts must be present and filled before the store is touched; the reply then repeats the
  // app id that was registered.
  if (gameId.empty() || appId.empty()) {
    throw RequestError(400, error_code::kInvalidArgument, "\"gameId\" and \"appId\" must not be empty");
  }
  store_.RegisterGame(gameId, appId);
  ReplyJson(response, {{"code", 0}, {"appId", appId}});
}

}  // namespace

// The shared_ptr made here is a temporary. The module lives on because Register has put copies of
// it into the routes by the time this one goes.
void RegisterLeaderboardRoutes(ServerContext& context) { std::make_shared<LeaderboardModule>(context)->Register(); }

}  // namespace server

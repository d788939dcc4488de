/*
 * Takes URL-encoded tracking reports and stores each as a row whose fields are kept together as
 * JSON text. A handler first has ReadForm check the form, then checks what its own report needs,
 * and only then writes, so a refused report leaves no row. The app-open report goes its own way
 * because it may also have to create a tracking user. Registration creates the tables before it
 * adds the routes that write to them.
 */
#include "server/tracking/tracking_routes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace server {
namespace {

// IF NOT EXISTS lets a restart reuse the tables in the data file. It also means that a column
// added here does not reach a table that already exists.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS tracking_users (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  game_id TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS tracking_reports (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  received_at INTEGER NOT NULL,
  report TEXT NOT NULL,
  game_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  fields TEXT NOT NULL
);
)";

constexpr std::size_t kLongestName = 64;
constexpr std::size_t kMostFields = 32;

// OneOf compares exactly, so these spellings, "intersial" included, are what an ad event has to
// send.
const char* const kAdTypes[] = {"native", "banner", "intersial", "reward"};
const char* const kAdStatuses[] = {"show", "nofill"};

RequestError BadForm(const std::string& message) { return RequestError(400, error_code::kInvalidArgument, message); }

bool IsName(const std::string& text) {
  return !text.empty() && text.size() <= kLongestName && std::ranges::all_of(text, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// The 19-character limit counts the sign: 19 digits pass without one, 18 with one. An empty text
// and a lone "-" both fail, since there must be more characters than the sign takes.
bool IsWholeNumber(const std::string& text) {
  std::size_t digits = text.starts_with('-') ? 1 : 0;
  return text.size() > digits && text.size() <= 19 &&
         std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

template <std::size_t N>
bool OneOf(const std::string& text, const char* const (&allowed)[N]) {
  return std::ranges::any_of(allowed, [&](const char* known) { return text == known; });
}

// The report's fields, each given once, with the two every report carries.
nlohmann::ordered_json ReadForm(const httplib::Request& request) {
  if (request.get_header_value("Content-Type").find("application/x-www-form-urlencoded") == std::string::npos) {
    throw BadForm("a tracking report is a URL-encoded form");
  }
  // The parameters are a multimap that httplib also fills from the query string, so those count
  // towards the limit too. A repeated name arrives as two entries, which is how the loop below can
  // notice it.
  if (request.params.size() > kMostFields) throw BadForm("too many fields");
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  for (const auto& [name, value] : request.params) {
    if (fields.contains(name)) throw BadForm("\"" + name + "\" is given twice");
    fields[name] = value;
  }
  // Later code reads these two fields without looking for them first, so they have to be present
  // and not empty from here on.
  for (const char* required : {"gameId", "userID"}) {
    if (!fields.contains(required) || fields[required].get<std::string>().empty()) {
      throw BadForm(std::string("\"") + required + "\" is missing");
    }
  }
  return fields;
}

std::string Field(const nlohmann::ordered_json& fields, const char* name) {
  if (!fields.contains(name)) throw BadForm(std::string("\"") + name + "\" is missing");
  return fields[name].get<std::string>();
}

// The fields must come from ReadForm: indexing a const JSON object with a key it lacks is
// undefined. The user id is passed on its own because it can differ from the one in the form;
// after an app-open with "0" the column holds the new id while the JSON still says "0".
void Keep(ServerContext& context, const std::string& report, const nlohmann::ordered_json& fields,
          const std::string& userId) {
  context.db
      .Prepare("INSERT INTO tracking_reports (received_at, report, game_id, user_id, fields) VALUES (?, ?, ?, ?, ?)")
      .BindAll(context.clock.UnixSeconds(), report, fields["gameId"].get<std::string>(), userId, fields.dump())
      .Run();
}

// "0" is a device the server has not met: it gets an id of its own. Any other id is the device's already.
std::string TrackingUserOf(ServerContext& context, const std::string& gameId, const std::string& userId) {
  if (userId != "0") return userId;
  context.db.Prepare("INSERT INTO tracking_users (game_id, created_at) VALUES (?, ?)")
      .BindAll(gameId, context.clock.UnixSeconds())
      .Run();
  // This must run before the next insert on the connection, as Keep's own insert would change the
  // answer. A new row with id 7 gives the device "t7".
  Statement last = context.db.Prepare("SELECT last_insert_rowid()");
  last.Step();
  return "t" + std::to_string(last.Int(0));
}

void OpenApp(ServerContext& context, const httplib::Request& request, httplib::Response& response) {
  nlohmann::ordered_json fields = ReadForm(request);
  // These two calls only check that the fields are present; an empty value passes.
  Field(fields, "appVersion");
  Field(fields, "osVersion");
  // The new user and the app-open row are committed together, so an id is not handed out without
  // the report that caused it.
  Database::Transaction write(context.db);
  std::string userId = TrackingUserOf(context, fields["gameId"], fields["userID"]);
  Keep(context, "openApp", fields, userId);
  write.Commit();
  ReplyJson(response, {{"message", "ok"}, {"userID", userId}});
}

void Report(ServerContext& context, const httplib::Request& request, httplib::Response& response,
            const std::string& report) {
  nlohmann::ordered_json fields = ReadForm(request);
  // Each condition names its report first, so Field demands a field only from the report that
  // needs it. The game's own events pass with just what ReadForm requires.
  if (report == "userLogin" && Field(fields, "authId").empty()) throw BadForm("\"authId\" is empty");
  if (report == "closeApp" && !IsWholeNumber(Field(fields, "avgSession"))) {
    throw BadForm("\"avgSession\" is whole seconds");
  }
  if (report == "adEvent" &&
      (!OneOf(Field(fields, "adType"), kAdTypes) || !OneOf(Field(fields, "adStatus"), kAdStatuses))) {
    throw BadForm("an unknown ad type or status");
  }
  // The user id is stored as sent, even "0"; only an app-open gives out ids.
  Keep(context, report, fields, fields["userID"]);
  ReplyJson(response, {{"message", "ok"}});
}

}  // namespace

void RegisterTrackingRoutes(ServerContext& context) {
  context.db.Execute(kSchema);
  context.Post("/tracking/openApp/", [&context](const httplib::Request& request, httplib::Response& response) {
    OpenApp(context, request, response);
  });
  for (const char* fixed : {"userLogin", "closeApp"}) {
    std::string report = fixed;
    context.Post("/tracking/" + report + "/",
                 [&context, report](const httplib::Request& request, httplib::Response& response) {
                   Report(context, request, response, report);
                 });
  }
  // "adEvent" and the game's own event names come without a trailing "/".
  context.Post(R"(/tracking/([^/]+))", [&context](const httplib::Request& request, httplib::Response& response) {
    std::string report = request.matches[1];
    // The three fixed reports are refused here, where the path has no trailing slash. Otherwise
    // "/tracking/openApp" would be stored as a plain event and the device would get no id.
    if (!IsName(report) || report == "openApp" || report == "userLogin" || report == "closeApp") {
      throw RequestError(404, error_code::kNotFound, "no such report");
    }
    Report(context, request, response, report);
  });
}

}  // namespace server

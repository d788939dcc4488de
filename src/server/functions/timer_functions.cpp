/*
 * Keeps timers as absolute deadlines in the database and reports them as seconds left. Each push
 * function fixes a starting point from the clock and passes a small lambda to PushAll or PushOne,
 * which validate the input, turn values into deadlines with it and store them. The caller's id is
 * part of every query, so functions must pass on the id they were given.
 */
#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "server/functions/calendar.h"
#include "server/functions/function_routes.h"
#include "server/json_fields.h"

namespace server {
namespace {

using Json = nlohmann::ordered_json;

// Kept as 64-bit so that comparisons and deadline arithmetic don't overflow: even 2147483647 days
// is only about 1.9e14 seconds.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kMaxPushes = 1000;
// Enough for any timer, and well inside the calendar's years.
constexpr std::int64_t kMaxMonths = 12 * 1000;
constexpr std::int64_t kSecondsPerDay = 24 * 3600;

// The timers of one caller: a caller's keys are its own whatever they are named, so one player's timers are out
// of another's reach. "seconds" in every reply is the time from now to the deadline, negative once it passed.
class Timers {
 public:
  explicit Timers(ServerContext& context) : context_(context) {
    context_.db.Execute(
        "CREATE TABLE IF NOT EXISTS timers (user_id TEXT NOT NULL, key TEXT NOT NULL, id INTEGER NOT NULL, "
        "deadline INTEGER NOT NULL, PRIMARY KEY (user_id, key, id))");
  }

  std::int64_t Now() const { return context_.clock.UnixSeconds(); }

  void Set(const std::string& user, const std::string& key, std::int64_t id, std::int64_t deadline) {
    // Pushing an existing timer replaces its deadline and doesn't add to it.
    context_.db
        .Prepare(
            "INSERT INTO timers (user_id, key, id, deadline) VALUES (?, ?, ?, ?) "
            "ON CONFLICT (user_id, key, id) DO UPDATE SET deadline = excluded.deadline")
        .BindAll(user, key, id, deadline)
        .Run();
  }

  std::optional<std::int64_t> Deadline(const std::string& user, const std::string& key, std::int64_t id) {
    Statement read = context_.db.Prepare("SELECT deadline FROM timers WHERE user_id = ? AND key = ? AND id = ?");
    read.BindAll(user, key, id);
    // No timer is reported as nullopt, which differs from a timer that has passed: that one still
    // has its row and gives negative seconds.
    if (!read.Step()) return std::nullopt;
    return read.Int(0);
  }

  // {"5": seconds, ...} for every timer of the key, by id.
  Json All(const std::string& user, const std::string& key) {
    Statement read = context_.db.Prepare("SELECT id, deadline FROM timers WHERE user_id = ? AND key = ? ORDER BY id");
    read.BindAll(user, key);
    Json timers = Json::object();
    // Read once so that all entries are measured from the same moment. The ordered JSON type keeps
    // the query's numeric order, with 9 before 10.
    std::int64_t now = Now();
    while (read.Step()) timers[std::to_string(read.Int(0))] = read.Int(1) - now;
    return timers;
  }

  void Delete(const std::string& user, const std::string& key) {
    // Removes every id under the key; an unknown key removes nothing and is no error.
    context_.db.Prepare("DELETE FROM timers WHERE user_id = ? AND key = ?").BindAll(user, key).Run();
  }

  // The batched pushes: every (id, value) in order, each deadline made from its value by `deadline`. The reply
  // has one element for each id pushed, with the deadline it ended with.
  template <typename MakeDeadline>
  Json PushAll(const std::string& user, const Json& data, MakeDeadline deadline) {
    std::string key = RequiredText(data, "key", 256);
    const Json& ids = RequiredArray(data, "ids");
    const Json& values = RequiredArray(data, "values");
    // Ids and values are paired by position, so unequal lengths are refused before anything is
    // written.
    if (ids.size() != values.size() || ids.size() > kMaxPushes) {
      throw RequestError(400, error_code::kInvalidArgument, "\"ids\" and \"values\" are of one length, at most 1000");
    }
    std::vector<std::int64_t> pushed;
    // Elements are checked inside the loop, so a bad one may turn up after earlier pushes were
    // stored; the exception then rolls those back.
    Database::Transaction write(context_.db);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      std::int64_t id = Integer(ids[i], "ids");
      Set(user, key, id, deadline(Integer(values[i], "values")));
      // Ids [5, 7, 5] with values [10, 20, 30] leave `pushed` as [5, 7], and timer 5 ends with the
      // deadline made from 30. The linear search stays cheap because of kMaxPushes.
      if (std::find(pushed.begin(), pushed.end(), id) == pushed.end()) pushed.push_back(id);
    }
    write.Commit();
    Json reply = Json::array();
    // Deadlines are read back so that a repeated id reports its last one. The dereference relies
    // on the row having just been written.
    for (std::int64_t id : pushed) reply.push_back({{"id", id}, {"seconds", *Deadline(user, key, id) - Now()}});
    return reply;
  }

  // One push: {"key", "id", field}, the deadline made from the field's value.
  template <typename MakeDeadline>
  Json PushOne(const std::string& user, const Json& data, const char* field, std::int64_t max, MakeDeadline deadline) {
    std::string key = RequiredText(data, "key", 256);
    std::int64_t id = RequiredInteger(data, "id", kInt32Min, kInt32Max);
    // Negative values are allowed down to -max and put the deadline in the past.
    std::int64_t at = deadline(RequiredInteger(data, field, -max, max));
    Set(user, key, id, at);
    return {{"seconds", at - Now()}};
  }

 private:
  static std::int64_t Integer(const Json& value, const char* name) {
    // The unsigned test catches numbers too large for int64, which would wrap when read as signed:
    // 18446744073709551615 would read as -1 and pass. Fractional types are refused too, even 3.0.
    if (!value.is_number_integer() || value.get<std::int64_t>() < kInt32Min || value.get<std::int64_t>() > kInt32Max ||
        (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(kInt32Max))) {
      throw RequestError(400, error_code::kInvalidArgument, fmt::format("\"{}\" holds 32-bit whole numbers", name));
    }
    return value.get<std::int64_t>();
  }

  ServerContext& context_;
};

}  // namespace

void AddTimerFunctions(ServerContext& context, ServerFunctions& functions) {
  auto timers = std::make_shared<Timers>(context);
  // The replies are texts holding JSON, as the game reads them.
  functions["syncdate-pushseconds"] = [timers](const std::string& user, const Json& data) -> Json {
    std::int64_t now = timers->Now();
    return timers->PushAll(user, data, [now](std::int64_t seconds) { return now + seconds; }).dump();
  };
  functions["syncdate-pushdays"] = [timers](const std::string& user, const Json& data) -> Json {
    // Days count from midnight UTC, not from now: at 18:00 a value of 1 means the coming midnight,
    // 21600 seconds away. Zero gives a deadline that has already been reached.
    std::int64_t today = StartOfDay(timers->Now());
    return timers->PushAll(user, data, [today](std::int64_t days) { return today + days * kSecondsPerDay; }).dump();
  };
  functions["syncdate-pushweek"] = [timers](const std::string& user, const Json& data) -> Json {
    // Weeks count from Monday 00:00 UTC: on a Wednesday at 12:00 a value of 1 gives next Monday,
    // 388800 seconds away.
    std::int64_t week = StartOfWeek(timers->Now());
    return timers
        ->PushOne(user, data, "week", kInt32Max,
                  [week](std::int64_t weeks) { return week + weeks * 7 * kSecondsPerDay; })
        .dump();
  };
  functions["syncdate-pushmonth"] = [timers](const std::string& user, const Json& data) -> Json {
    std::int64_t now = timers->Now();
    // The kMaxMonths range also keeps the cast to int lossless. On 31 January a value of 1 gives 1
    // February.
    return timers
        ->PushOne(user, data, "month", kMaxMonths,
                  [now](std::int64_t months) { return StartOfMonth(now, static_cast<int>(months)); })
        .dump();
  };
  functions["syncdate-get"] = [timers](const std::string& user, const Json& data) -> Json {
    std::string key = RequiredText(data, "key", 256);
    std::optional<std::int64_t> deadline =
        timers->Deadline(user, key, RequiredInteger(data, "id", kInt32Min, kInt32Max));
    // An unknown timer gives an empty object and not an error, so the client tells it by the
    // missing "seconds".
    return (deadline ? Json{{"seconds", *deadline - timers->Now()}} : Json::object()).dump();
  };
  functions["syncdate-gets"] = [timers](const std::string& user, const Json& data) -> Json {
    return timers->All(user, RequiredText(data, "key", 256)).dump();
  };
  functions["syncdate-delete"] = [timers](const std::string& user, const Json& data) -> Json {
    timers->Delete(user, RequiredText(data, "key", 256));
    return Json::object().dump();
  };
}

}  // namespace server

/*
 * Calls the server's named functions over HTTP and checks timers, the calendar behind them, arena
 * seasons and the exchange of Apple codes. SetUp sets the server's clock to kNoon through a test
 * route, so the tests can expect exact seconds and move time on by advancing the clock. Function
 * gives the raw reply, for calls that should be refused, while Result expects success and reads
 * the JSON that comes back as text inside the reply. Timers belong to a player, a key and an id
 * together.
 */
#include <gtest/gtest.h>

#include "server/functions/calendar.h"
#include "server_fixture.h"

namespace server {
namespace {

// 2026-12-30 (a Wednesday) 12:00:00 UTC.
constexpr std::int64_t kNoon = 1798632000;
constexpr std::int64_t kDay = 86400;

class FunctionsTest : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    StartServer();
    Call("POST", "/test/clock", {{"now", kNoon}});
    ann = Anonymous();
    bob = Anonymous();
  }

  Reply Function(const std::string& name, const Json& data, const std::string& token) {
    return Call("POST", "/functions/" + name, {{"data", data}}, token);
  }
  // The reply's result, a text holding JSON, read.
  Json Result(const std::string& name, const Json& data, const std::string& token) {
    // These are EXPECT checks because gtest's ASSERT macros work only in functions returning void.
    // The parse does not throw on bad JSON; it gives a discarded value, which then fails the
    // caller's comparison.
    Reply reply = Function(name, data, token);
    EXPECT_EQ(reply.status, 200) << name << " " << reply.text;
    EXPECT_TRUE(reply.body["result"].is_string()) << reply.text;
    return Json::parse(reply.body["result"].get<std::string>(), nullptr, false);
  }

  std::string ann, bob;
};

TEST_F(FunctionsTest, TheCalendarIsUtcWithWeeksFromMonday) {
  EXPECT_EQ(StartOfDay(kNoon), kNoon - 12 * 3600);
  // Wednesday noon less twelve hours and two days is Monday 2026-12-28 at midnight.
  EXPECT_EQ(StartOfWeek(kNoon), kNoon - 12 * 3600 - 2 * kDay);
  // The second argument counts months from the current one and may cross a year either way: 1
  // gives January 2027, -12 gives December 2025.
  EXPECT_EQ(StartOfMonth(kNoon, 0), 1796083200);    // 2026-12-01
  EXPECT_EQ(StartOfMonth(kNoon, 1), 1798761600);    // 2027-01-01
  EXPECT_EQ(StartOfMonth(kNoon, -12), 1764547200);  // 2025-12-01
}

TEST_F(FunctionsTest, PushesGiveTheSecondsToTheirDeadlines) {
  // Id 3 is given twice, with 60 and then 90: the later value wins and the reply holds one entry
  // for it.
  Json seconds =
      Result("syncdate-pushseconds", {{"key", "kTime1"}, {"ids", {3, 7, 3}}, {"values", {60, 120, 90}}}, ann);
  EXPECT_EQ(seconds, Json::parse(R"([{"id": 3, "seconds": 90}, {"id": 7, "seconds": 120}])"));
  // Days count from midnight and not from the moment of the call, so one day pushed at noon leaves
  // 12 hours, or 43200 seconds.
  Json days = Result("syncdate-pushdays", {{"key", ""}, {"ids", {1}}, {"values", {1}}}, ann);
  EXPECT_EQ(days, Json::parse(R"([{"id": 1, "seconds": 43200}])"));
  // One week on means the coming Monday at midnight, four and a half days away; one month on means
  // 1 January, a day and a half away.
  EXPECT_EQ(Result("syncdate-pushweek", {{"key", "k"}, {"id", 4}, {"week", 1}}, ann)["seconds"], 5 * kDay - 12 * 3600);
  EXPECT_EQ(Result("syncdate-pushmonth", {{"key", "k"}, {"id", 5}, {"month", 1}}, ann)["seconds"], 1798761600 - kNoon);

  Call("POST", "/test/clock", {{"advance", 100}});
  // After 100 seconds the 120 second timer has 20 left and the 90 second one stands at -10. An
  // expired timer is kept and goes below zero, while an unknown id gives an empty object.
  EXPECT_EQ(Result("syncdate-get", {{"key", "kTime1"}, {"id", 7}}, ann), Json::parse(R"({"seconds": 20})"));
  EXPECT_EQ(Result("syncdate-get", {{"key", "kTime1"}, {"id", 3}}, ann)["seconds"], -10);
  EXPECT_EQ(Result("syncdate-get", {{"key", "kTime1"}, {"id", 8}}, ann), Json::object());
  EXPECT_EQ(Result("syncdate-gets", {{"key", "kTime1"}}, ann), Json::parse(R"({"3": -10, "7": 20})"));
  EXPECT_EQ(Result("syncdate-gets", {{"key", "k"}}, ann).size(), 2u);

  Result("syncdate-delete", {{"key", "kTime1"}}, ann);
  EXPECT_EQ(Result("syncdate-gets", {{"key", "kTime1"}}, ann), Json::object());
  EXPECT_EQ(Result("syncdate-gets", {{"key", "k"}}, ann).size(), 2u);
}

TEST_F(FunctionsTest, OnePlayersTimersAreOutOfAnothersReach) {
  Result("syncdate-pushseconds", {{"key", "shared"}, {"ids", {1}}, {"values", {600}}}, ann);
  EXPECT_EQ(Result("syncdate-get", {{"key", "shared"}, {"id", 1}}, bob), Json::object());
  EXPECT_EQ(Result("syncdate-gets", {{"key", "shared"}}, bob), Json::object());
  // Bob uses the same key and id as ann, then deletes the key; her timer must still show its full
  // 600 seconds.
  Result("syncdate-pushseconds", {{"key", "shared"}, {"ids", {1}}, {"values", {5}}}, bob);
  Result("syncdate-delete", {{"key", "shared"}}, bob);
  EXPECT_EQ(Result("syncdate-get", {{"key", "shared"}, {"id", 1}}, ann)["seconds"], 600);
  EXPECT_EQ(Function("syncdate-get", {{"key", "shared"}, {"id", 1}}, "").ErrorCode(), 19);
}

TEST_F(FunctionsTest, MalformedCallsAreRefusedAndChangeNothing) {
  Result("syncdate-pushseconds", {{"key", "k"}, {"ids", {1}}, {"values", {600}}}, ann);
  // In order: lists of unequal length, an id that is text, a value of 2^32, which is one more than
  // 32 bits can hold, a key that is a number, and no key. Some name the new id 2 before the fault,
  // so a partial write would show in the list read below.
  Json bad[] = {
      {{"key", "k"}, {"ids", {1, 2}}, {"values", {5}}},
      {{"key", "k"}, {"ids", {2, "x"}}, {"values", {5, 5}}},
      {{"key", "k"}, {"ids", {2, 1}}, {"values", {5, 4294967296LL}}},
      {{"key", 3}, {"ids", {1}}, {"values", {5}}},
      {{"ids", {1}}, {"values", {5}}},
  };
  for (const Json& data : bad) EXPECT_EQ(Function("syncdate-pushseconds", data, ann).status, 400) << data.dump();
  EXPECT_EQ(Result("syncdate-gets", {{"key", "k"}}, ann), Json::parse(R"({"1": 600})"));
  EXPECT_EQ(Function("syncdate-pushmonth", {{"key", "k"}, {"id", 1}, {"month", 99999999}}, ann).status, 400);
  EXPECT_EQ(Call("POST", "/functions/syncdate-get", {{"data", "text"}}, ann).status, 400);
  EXPECT_EQ(Send("POST", "/functions/syncdate-get", "not json", ann).status, 400);
  EXPECT_EQ(Function("no-such-function", Json::object(), ann).ErrorCode(), 40);
}

TEST_F(FunctionsTest, ArenaSeasonsRunThirtyDaysByTheServersClock) {
  Json season = Result("arena-get", nullptr, ann);
  // Season 1 began 2024-01-01; 2026-12-30 noon is day 1094, in season 37, which ends on day 1110.
  EXPECT_EQ(season["season"], 37);
  EXPECT_EQ(season["seconds"], 1704067200 + 37 * 30 * kDay - kNoon);
  // Advancing by exactly the seconds left lands on the boundary, which already belongs to season
  // 38 with all of its 30 days ahead.
  Call("POST", "/test/clock", {{"advance", season["seconds"].get<std::int64_t>()}});
  EXPECT_EQ(Result("arena-get", Json::object(), ann)["season"], 38);
  EXPECT_EQ(Result("arena-get", Json::object(), ann)["seconds"], 30 * kDay);
}

TEST_F(FunctionsTest, OnlyAnIssuedAppleCodeGivesARefreshTokenAndOnce) {
  Reply token = Call("POST", "/providers/apple.com/token", {{"account", "apple-1"}, {"secret", "apple-secret"}});
  std::string code = token.body["authorizationCode"];
  // A code that is unknown or already used is still answered with status 200, and the result
  // inside tells the outcome: 0 for success, 1 for refusal. Only a code of the wrong type gives
  // 400.
  EXPECT_EQ(Result("apple-getRefreshToken", {{"code", "made-up"}}, ann), Json::parse(R"({"result": 1})"));
  Json exchanged = Result("apple-getRefreshToken", {{"code", code}}, ann);
  EXPECT_EQ(exchanged["result"], 0);
  std::string refreshToken = exchanged["refresh_token"];
  EXPECT_FALSE(refreshToken.empty());
  EXPECT_EQ(Result("apple-getRefreshToken", {{"code", code}}, ann)["result"], 1);
  EXPECT_EQ(Result("apple-revokeToken", {{"code", refreshToken}}, ann)["result"], 0);
  EXPECT_EQ(Result("apple-revokeToken", {{"code", refreshToken}}, ann)["result"], 1);
  EXPECT_EQ(Function("apple-revokeToken", {{"code", 5}}, ann).status, 400);
}

}  // namespace
}  // namespace server

/*
 * Checks the calls that set, read and delete timers on a server, using prepared replies and a
 * record of the calls made. Pushes of seconds and days are collected for a short window and sent
 * as one call per function and key, and each push still gets its own task. The other calls go out
 * singly. A test prepares the reply, starts the tasks, lets frames run with Settle and only then
 * reads results and recorded calls.
 */
#include "framework/online/timers/sync_date.h"

#include <gtest/gtest.h>

#include "framework/framework_test.h"
#include "framework/online/timers/timer_server.h"
#include "logged_errors.h"

namespace orvix {
namespace {

using engine::ParseJson;
using engine::Value;

class SyncDateTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // Replaced for each test, so the recorded calls count from zero.
    server_ = testing_support::TimerServer();
    testing_support::UseServerTimers(true);
  }

  // Long enough for the batch window and the server's answer.
  void Settle() { Frame(8); }

  // A recorded call is a pair of function name and data. An index past the calls made throws from
  // at() and fails the test instead of reading beyond the list.
  const Value& CallData(std::size_t index) { return server_.functions->calls.at(index).second; }

  testing_support::TimerServer server_;
};

TEST_F(SyncDateTest, PushesOfOneWindowGoOutAsOneCallPerPeriodTypeAndKey) {
  // The reply lists its ids in another order than the pushes and leaves out id 2, so the answers
  // can only be matched by id and not by position.
  server_.Answer("syncdate-pushseconds", R"([{"id": 3, "seconds": 30}, {"id": 1, "seconds": 10.5}])");
  server_.Answer("syncdate-pushdays", R"([{"id": 7, "seconds": 86400}])");
  engine::Task<double> first = SyncDate::PushSeconds("u1", 1, 10);
  engine::Task<double> second = SyncDate::PushSeconds("u1", 2, 20);
  engine::Task<double> third = SyncDate::PushSeconds("u1", 3, 30);
  engine::Task<double> day = SyncDate::PushDays("u1", 7, 1);
  engine::Task<double> otherKey = SyncDate::PushSeconds("kTime2", 0, 5);
  // A single frame is too short for the window to close, so nothing may have been sent yet.
  Frame();
  EXPECT_TRUE(server_.functions->calls.empty()) << "sent before the window closed";
  Settle();

  // Five pushes make three calls: three share function and key, one has another key and one
  // another function.
  ASSERT_EQ(server_.functions->calls.size(), 3u);
  EXPECT_EQ(server_.functions->calls[0].first, "syncdate-pushseconds");
  // The ids and values are parallel lists in the order of the pushes: id 2 goes with 20.
  EXPECT_EQ(CallData(0), ParseJson(R"({"key": "u1", "ids": [1, 2, 3], "values": [10, 20, 30]})"));
  EXPECT_EQ(CallData(1)["key"], Value("kTime2"));
  EXPECT_EQ(server_.functions->calls[2].first, "syncdate-pushdays");
  EXPECT_EQ(CallData(2), ParseJson(R"({"key": "u1", "ids": [7], "values": [1]})"));

  EXPECT_EQ(first.GetResult(), 10.5);
  EXPECT_EQ(second.GetResult(), 0) << "an id missing from the reply";
  EXPECT_EQ(third.GetResult(), 30);
  EXPECT_EQ(day.GetResult(), 86400);
  // This call got the same prepared reply as the first one. It has no id 0, so the answer is 0.
  EXPECT_EQ(otherKey.GetResult(), 0);

  // The window closed with the send; the next push opens a new one.
  engine::Task<double> later = SyncDate::PushSeconds("u1", 1, 10);
  Settle();
  EXPECT_EQ(server_.functions->calls.size(), 4u);
  EXPECT_EQ(later.GetResult(), 10.5);
}

// Pushes of one timer within a window are answered in turn, so the deadline the last one set is the one kept.
TEST_F(SyncDateTest, EachPushOfOneTimerTakesTheAnswerOfItsOwnTurn) {
  // Repeated ids are matched by turn. The pushes of id 11 ask for 900, 1800 and 2700, but the
  // reply has only two answers for it: the first push takes 900, the second 1800, and the third
  // falls back to 1800. The answer for id 4 in between does not count as a turn.
  server_.Answer("syncdate-pushseconds", R"([{"id": 11, "seconds": 900}, {"id": 4, "seconds": 5},
                                             {"id": 11, "seconds": 1800}])");
  engine::Task<double> first = SyncDate::PushSeconds("kTime11", 11, 900);
  engine::Task<double> other = SyncDate::PushSeconds("kTime11", 4, 5);
  engine::Task<double> second = SyncDate::PushSeconds("kTime11", 11, 1800);
  engine::Task<double> third = SyncDate::PushSeconds("kTime11", 11, 2700);
  Settle();
  EXPECT_EQ(server_.CallsOf("syncdate-pushseconds"), 1);
  EXPECT_EQ(first.GetResult(), 900);
  EXPECT_EQ(other.GetResult(), 5);
  EXPECT_EQ(second.GetResult(), 1800);
  EXPECT_EQ(third.GetResult(), 1800) << "a reply short of answers gives the timer's last one";
}

TEST_F(SyncDateTest, AnUnreadableReplyGivesZeroButAFailedCallFailsEveryPush) {
  server_.Answer("syncdate-pushseconds", "not json");
  engine::Task<double> a = SyncDate::PushSeconds("u1", 1, 10);
  engine::Task<double> b = SyncDate::PushSeconds("u1", 2, 10);
  testing_support::ExpectLoggedError("");
  Settle();
  // The call was answered, only not readably, so the tasks succeed with 0.
  EXPECT_EQ(a.GetResult(), 0);
  EXPECT_EQ(b.GetResult(), 0);

  // Now the call itself fails. Both pushes of the batch must throw, so that a caller can tell an
  // unreachable server from a timer with no time left.
  server_.functions->unreachable = true;
  engine::Task<double> c = SyncDate::PushDays("u1", 1, 1);
  engine::Task<double> d = SyncDate::PushDays("u1", 2, 1);
  Settle();
  EXPECT_THROW(c.GetResult(), services::CallableError);
  EXPECT_THROW(d.GetResult(), services::CallableError);
}

TEST_F(SyncDateTest, SingleCallsReadSecondsAsNumberOrTextAndFailOnBadReplies) {
  struct Case {
    const char* reply;
    double seconds;  // NaN: the task fails
  };
  // NaN is not equal to itself, so the loop has to look for it with std::isnan and not with a
  // comparison.
  const double kFails = std::numeric_limits<double>::quiet_NaN();
  // An object without seconds gives -1, while a reply that is no object, is not JSON or holds text
  // that is no number fails the task. Text that is a number is accepted: "12.5" gives 12.5.
  const Case cases[] = {
      {R"({"seconds": 42})", 42}, {R"({"seconds": "12.5"})", 12.5},   {R"({})", -1}, {R"([1])", kFails},
      {"oops", kFails},           {R"({"seconds": "soon"})", kFails},
  };
  for (const Case& c : cases) {
    server_.Answer("syncdate-get", c.reply);
    engine::Task<double> get = SyncDate::Get("u1", 5);
    Settle();
    ASSERT_TRUE(get.IsDone());
    if (std::isnan(c.seconds)) {
      EXPECT_TRUE(get.Failed()) << c.reply;
      EXPECT_ANY_THROW(get.GetResult());
    } else {
      EXPECT_EQ(get.GetResult(), c.seconds) << c.reply;
    }
  }
  // Looks at the first call of the loop; the cases differ only in their replies, not in what is
  // sent.
  EXPECT_EQ(CallData(0), ParseJson(R"({"key": "u1", "id": 5})"));

  server_.Answer("syncdate-pushweek", R"({"seconds": 604800})");
  server_.Answer("syncdate-pushmonth", R"({})");
  engine::Task<double> week = SyncDate::PushWeek("u1", 4, 2);
  engine::Task<double> month = SyncDate::PushMonth("u1", 4, 1);
  Settle();
  EXPECT_EQ(week.GetResult(), 604800);
  EXPECT_EQ(month.GetResult(), -1);
  // Counting from the end finds the week and month calls however many calls the loop above made.
  std::size_t count = server_.functions->calls.size();
  // These calls carry one id, and the amount goes under the name of its period, unlike the lists
  // of a batch.
  EXPECT_EQ(CallData(count - 2), ParseJson(R"({"key": "u1", "id": 4, "week": 2})"));
  EXPECT_EQ(CallData(count - 1), ParseJson(R"({"key": "u1", "id": 4, "month": 1})"));
}

TEST_F(SyncDateTest, GetsListsTimersByIdAndGivesAnEmptyMapOnAnyFailure) {
  // The ids come as text, because they are the member names of a JSON object, and are turned into
  // integers for the map.
  server_.Answer("syncdate-gets", R"({"5": 120.5, "99999999": 30})");
  engine::Task<std::map<std::int32_t, double>> gets = SyncDate::Gets("u1");
  Settle();
  EXPECT_EQ(gets.GetResult(), (std::map<std::int32_t, double>{{5, 120.5}, {99999999, 30}}));

  // The three replies fail at different points: no JSON at all, a name that is no number, and a
  // value that is no number.
  for (const char* reply : {"nope", R"({"five": 1})", R"({"5": "x"})"}) {
    server_.Answer("syncdate-gets", reply);
    testing_support::ExpectLoggedError("");
    engine::Task<std::map<std::int32_t, double>> failed = SyncDate::Gets("u1");
    Settle();
    EXPECT_TRUE(failed.GetResult().empty()) << reply;
  }
  // A server out of reach is only a warning.
  server_.functions->unreachable = true;
  // TryGets keeps apart what Gets merges: no value means the server did not answer, an empty map
  // that it has no timers.
  engine::Task<std::optional<std::map<std::int32_t, double>>> unanswered = SyncDate::TryGets("u1");
  Settle();
  EXPECT_FALSE(unanswered.GetResult()) << "no answer is not an empty list";
  EXPECT_NE(testing_support::LoggedWarnings().back().find("UNAVAILABLE"), std::string::npos);
}

TEST_F(SyncDateTest, VerboseLogNamesEachCall) {
  server_.Answer("syncdate-get", R"({"seconds": 1})");
  // The contents of the replies do not matter here, since only the log lines are compared.
  server_.Answer("syncdate-pushdays", R"([])");
  server_.Answer("syncdate-delete", R"({})");
  auto profile = std::make_shared<ProfileConfig>("Verbose");
  profile->syncDate = true;
  profile->verboseLog = true;
  // The profile is selected before the calls start, so that the lines they log are covered by it.
  GlobalConfig::Ins()->SetSelectedProfile(profile);
  engine::Task<double> get = SyncDate::Get("u1", 1);
  engine::Task<double> push = SyncDate::PushDays("u1", 1, 1);
  engine::Task<> remove = SyncDate::Delete("u1");
  Settle();
  // Delete has no value to compare; reading the result makes a failed call throw here.
  remove.GetResult();
  std::vector<std::string> infos = testing_support::LoggedInfos();
  // Whole lines are looked up and their order is left open. The push is logged under the name of
  // its server function, the other two under a title of their own.
  for (const char* line : {"SyncDate - Get", "syncdate-pushdays", "SyncDate - Delete"}) {
    EXPECT_NE(std::find(infos.begin(), infos.end(), line), infos.end()) << line;
  }
}

}  // namespace
}  // namespace orvix

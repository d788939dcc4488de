/*
 * Checks deadlines kept on the device clock or by server timers, with UseServerTimers choosing the
 * mode. Local updates and reads finish at once, while a server call needs frames: a test starts
 * it, runs Settle and then reads the task's result. Server deadlines go into a cache that records
 * of the same id share, and JumpCalendar ages it past its five seconds. SetUp installs a fresh
 * fake backend and sets the clock to 2026-03-02 10:00, on which the server tests base their dates.
 */
#include "framework/online/timers/synchronizable_time.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "framework/framework_test.h"
#include "framework/online/timers/timer_server.h"
#include "logged_errors.h"

namespace orvix {
namespace {

using engine::DateTime;

class SynchronizableTimeTest : public testing_support::FrameworkTest {
 protected:
  // The server member has already installed one backend while the fixture was constructed, before
  // the base SetUp ran, so it is built again here to be the one in use.
  void SetUp() override {
    FrameworkTest::SetUp();
    server_ = testing_support::TimerServer();
    SetClock(DateTime::FromCivil(2026, 3, 2, 10, 0, 0));
  }

  void SetClock(DateTime now) { engine::time::SetNow(now, 0); }
  DateTime Now() { return engine::time::Now(); }
  void Settle() { Frame(8); }
  // Within a second of each other: the frames of the answer move the clock on a little.
  void ExpectNear(DateTime actual, DateTime expected) {
    EXPECT_NEAR(actual.SecondsSince(expected), 0, 1) << actual.ToIso() << " against " << expected.ToIso();
  }

  testing_support::TimerServer server_;
};

TEST_F(SynchronizableTimeTest, LocalDeadlinesFollowTheDeviceCalendar) {
  testing_support::UseServerTimers(false);
  struct Case {
    DateTime now;
    PeriodType type;
    int count;
    DateTime deadline;
  };
  // Day, week and month deadlines fall on midnight: 10:00 on 2 March plus two weeks gives 00:00 on
  // 16 March. Seconds are added exactly, so 23:59:00 plus 60 gives the next midnight. A month that
  // is too short ends on its last day: 31 January leads to 28 February, or to the 29th in 2024.
  const Case cases[] = {
      {DateTime::FromCivil(2026, 3, 2, 23, 59), PeriodType::Day, 1, DateTime::FromCivil(2026, 3, 3)},
      {DateTime::FromCivil(2026, 3, 2, 23, 59), PeriodType::Second, 60, DateTime::FromCivil(2026, 3, 3)},
      {DateTime::FromCivil(2026, 1, 31, 8), PeriodType::Month, 1, DateTime::FromCivil(2026, 2, 28)},
      {DateTime::FromCivil(2024, 1, 31, 8), PeriodType::Month, 1, DateTime::FromCivil(2024, 2, 29)},
      {DateTime::FromCivil(2026, 11, 15, 8), PeriodType::Month, 3, DateTime::FromCivil(2027, 2, 15)},
      {DateTime::FromCivil(2026, 3, 2, 10), PeriodType::Week, 2, DateTime::FromCivil(2026, 3, 16)},
  };
  for (const Case& c : cases) {
    SetClock(c.now);
    SynchronizableTime time(4);
    PeriodConfig period{c.type, c.count};
    engine::Task<> update = time.UpdateTime("u1", &period);
    ASSERT_TRUE(update.IsDone());
    EXPECT_EQ(time.LocalTime(), c.deadline) << c.now.ToIso() << " +" << c.count;
    EXPECT_EQ(time.GetTime("u1").GetResult(), c.deadline);
  }
  EXPECT_TRUE(server_.functions->calls.empty());

  // A null period and an out-of-range type must leave the deadline as it was, while SetLocalTime
  // replaces it directly.
  SynchronizableTime kept(4);
  DateTime before = kept.LocalTime();
  EXPECT_TRUE(kept.UpdateTime("u1", nullptr).IsDone());
  PeriodConfig odd{static_cast<PeriodType>(9), 1};
  kept.UpdateTime("u1", &odd);
  EXPECT_EQ(kept.LocalTime(), before);
  kept.SetLocalTime(DateTime::FromCivil(2030, 1, 1));
  EXPECT_EQ(kept.LocalTime(), DateTime::FromCivil(2030, 1, 1));
}

TEST_F(SynchronizableTimeTest, ANewRecordIsReachedAndADefaultOneLongPassed) {
  // DiffSeconds is the deadline minus now, negative once passed. A default record lies more than
  // 1e10 seconds, about 317 years, back.
  EXPECT_LT(SynchronizableTime().DiffSeconds(), -1e10);
  SynchronizableTime now(1);
  EXPECT_EQ(now.LocalTime(), Now());
  EXPECT_EQ(now.id, 1);
  EXPECT_EQ(PeriodConfig().type, PeriodType::Day);
  EXPECT_EQ(PeriodConfig().duration, 1);
}

TEST_F(SynchronizableTimeTest, SavesItsIdAndDeadlineAndReadsThemBack) {
  SynchronizableTime time(12);
  // The quarter second shows that fractions survive the round trip, written with six decimals.
  time.localTime = DateTime::FromCivil(2026, 3, 2, 10, 0, 5.25);
  const engine::TypeDesc* desc = engine::types::Of<SynchronizableTime>();
  ASSERT_TRUE(desc);
  engine::SaveContext save;
  engine::Value saved = desc->SaveFields(&time, save);
  EXPECT_EQ(saved, engine::ParseJson(R"({"id": 12, "localTime": "2026-03-02T10:00:05.250000"})"));
  SynchronizableTime read;
  engine::LoadContext load;
  desc->LoadFields(&read, saved, load);
  EXPECT_EQ(read.id, 12);
  EXPECT_EQ(read.localTime, time.localTime);
}

TEST_F(SynchronizableTimeTest, ServerAnswersAreCachedByIdForFiveSeconds) {
  testing_support::UseServerTimers(true);
  // A listing maps each id to its seconds left. The single read answers 60 instead of 3600, so the
  // value tells which call supplied it.
  server_.Answer("syncdate-gets", R"({"5": 3600})");
  server_.Answer("syncdate-get", R"({"seconds": 60})");
  SynchronizableTime::CacheTimes("u1");
  Settle();
  SynchronizableTime time(5);
  DateTime listed = time.GetTime("u1").GetResult();
  ExpectNear(listed, Now().AddSeconds(3600));
  EXPECT_EQ(time.LocalTime(), listed);
  Frame(60);
  EXPECT_EQ(time.GetTime("u1").GetResult(), listed) << "trusted within 5 s";
  EXPECT_EQ(server_.CallsOf("syncdate-get"), 0);

  engine::time::JumpCalendar(6);
  engine::Task<DateTime> read = time.GetTime("u1");
  EXPECT_FALSE(read.IsDone());
  EXPECT_EQ(time.LocalTime(), listed) << "the stale value until the answer";
  Settle();
  ExpectNear(read.GetResult(), Now().AddSeconds(60));
  EXPECT_EQ(server_.CallsOf("syncdate-get"), 1);
  // Another record of the same id shares the fresh entry.
  SynchronizableTime twin(5);
  // The cache is looked up by record id alone, so another user id gets the same deadline at once.
  EXPECT_EQ(twin.GetTime("other").GetResult(), read.GetResult());
}

TEST_F(SynchronizableTimeTest, AnUnlistedIdReadsAsTodaysMidnightWithoutAsking) {
  testing_support::UseServerTimers(true);
  server_.Answer("syncdate-gets", R"({})");
  SynchronizableTime::CacheTimes("u1");
  Settle();
  SynchronizableTime time(8);
  // This later deadline must lose. After a successful listing without id 8, the read gives 00:00
  // of the clock's day, already ten hours past.
  time.localTime = DateTime::FromCivil(2026, 3, 9);
  EXPECT_EQ(time.GetTime("u1").GetResult(), DateTime::FromCivil(2026, 3, 2));
  EXPECT_EQ(time.GetTime("u1").GetResult(), DateTime::FromCivil(2026, 3, 2));
  EXPECT_EQ(server_.CallsOf("syncdate-get"), 0);
  time.SetLocalTime(DateTime::FromCivil(2030, 1, 1));
  EXPECT_EQ(time.LocalTime(), DateTime::FromCivil(2026, 3, 2)) << "the server's deadline counts";
}

TEST_F(SynchronizableTimeTest, AFailedListingKeepsTheSavedDeadlineInsteadOfGrantingADay) {
  testing_support::UseServerTimers(true);
  server_.functions->unreachable = true;
  engine::Task<> cache = SynchronizableTime::CacheTimes("u1");
  Settle();
  // CacheTimes ends without an error even when the call fails, and reads then use the saved
  // localTime. Today's midnight would count as passed, while 3 March is still about 14 hours
  // ahead.
  EXPECT_TRUE(cache.IsDone() && !cache.Failed());
  SynchronizableTime login(1);
  login.localTime = DateTime::FromCivil(2026, 3, 3);
  EXPECT_EQ(login.GetTime("u1").GetResult(), DateTime::FromCivil(2026, 3, 3));
  EXPECT_GT(login.DiffSeconds(), 0) << "the next day has not begun";

  server_.functions->unreachable = false;
  server_.Answer("syncdate-gets", R"({})");
  SynchronizableTime::CacheTimes("u1");
  Settle();
  EXPECT_EQ(login.GetTime("u1").GetResult(), DateTime::FromCivil(2026, 3, 2)) << "a listing answered again";
}

TEST_F(SynchronizableTimeTest, PushesSetTheDeadlineAndTheCacheOrLeaveBothOnFailure) {
  testing_support::UseServerTimers(true);
  server_.Answer("syncdate-pushseconds", R"([{"id": 3, "seconds": 90}])");
  SynchronizableTime time(3);
  engine::Task<> push = time.UpdateTimeBySecond("u1", 90);
  EXPECT_FALSE(push.IsDone());
  Settle();
  push.GetResult();
  DateTime pushed = time.LocalTime();
  ExpectNear(pushed, Now().AddSeconds(90));
  EXPECT_EQ(time.GetTime("u1").GetResult(), pushed) << "the push refreshed the cache";

  server_.functions->unreachable = true;
  engine::Task<> failedDay = time.UpdateTimeByDay("u1", 1);
  engine::Task<> failedWeek = time.UpdateTimeByWeek("u1", 1);
  Settle();
  EXPECT_THROW(failedDay.GetResult(), services::CallableError);
  EXPECT_THROW(failedWeek.GetResult(), services::CallableError);
  EXPECT_EQ(time.LocalTime(), pushed);
  // Without this jump the read would be served from the cache and would not meet the unreachable
  // server.
  engine::time::JumpCalendar(6);
  engine::Task<DateTime> failedRead = time.GetTime("u1");
  Settle();
  EXPECT_THROW(failedRead.GetResult(), services::CallableError);
  EXPECT_EQ(time.LocalTime(), pushed) << "the stale cached value";
}

TEST_F(SynchronizableTimeTest, AnAnswerFollowsAMovedRecordAndIsDroppedForAGoneOne) {
  testing_support::UseServerTimers(true);
  server_.Answer("syncdate-pushseconds", R"([{"id": 1, "seconds": 100}, {"id": 2, "seconds": 200}])");
  std::vector<SynchronizableTime> times;
  times.emplace_back(1);
  // The answer must be written to wherever the record lives when it arrives, not to the address
  // the call started from. It lists both ids, and this record must take 100, not 200.
  engine::Task<> first = times[0].UpdateTimeBySecond("u1", 100);
  times.reserve(64);  // moves the record while its answer is on the way
  auto gone = std::make_unique<SynchronizableTime>(2);
  engine::Task<> second = gone->UpdateTimeBySecond("u1", 200);
  // The record is destroyed before its answer comes, and its task must still finish without an
  // error.
  gone.reset();
  Settle();
  first.GetResult();
  second.GetResult();
  ExpectNear(times[0].LocalTime(), Now().AddSeconds(100));
}

}  // namespace
}  // namespace orvix

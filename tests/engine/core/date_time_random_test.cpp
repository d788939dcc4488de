/*
 * Checks DateTime's conversions between civil fields, ISO text and a microsecond count, then the
 * bounds and repeatability of the random functions.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/date_time.h"
#include "engine/core/random.h"

using engine::DateTime;

TEST(DateTime, CivilFieldsRoundTripFromYearOne) {
  struct Case {
    int y, m, d, hh, mm, ss, dayOfWeek;
  };
  // Days of the week count from Sunday as 0: 1970-01-01, a Thursday, gives 4.
  for (Case c : {Case{1, 1, 1, 0, 0, 0, 1}, Case{1970, 1, 1, 12, 30, 5, 4}, Case{2000, 2, 29, 23, 59, 59, 2},
                 Case{2026, 3, 2, 10, 0, 0, 1}, Case{9999, 12, 31, 1, 2, 3, 5}}) {
    DateTime t = DateTime::FromCivil(c.y, c.m, c.d, c.hh, c.mm, c.ss);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.m);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.hh);
    EXPECT_EQ(t.Minute(), c.mm);
    EXPECT_EQ(t.Second(), c.ss);
    EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << t.ToIso();
    EXPECT_EQ(DateTime::Parse(t.ToIso()), t);
  }
  EXPECT_EQ(DateTime::FromCivil(1, 1, 1).Micros(), 0);
  // A refused text yields an empty result, not an exception. 2026 has no 29 February, but the leap
  // year 2028 does.
  EXPECT_FALSE(DateTime::Parse("2026-13-01T00:00:00"));
  EXPECT_FALSE(DateTime::Parse("2026-02-29"));
  EXPECT_TRUE(DateTime::Parse("2028-02-29"));
  EXPECT_FALSE(DateTime::Parse("2026-01-01X"));
  EXPECT_EQ(DateTime::FromCivil(2026, 12, 31).AddSeconds(86400).ToIso(), "2027-01-01T00:00:00");
}

TEST(Random, RangesKeepTheirBoundsAndSeedsRepeat) {
  engine::random::Seed(42);
  std::set<int> ints;
  bool floatHitBounds = false;
  for (int i = 0; i < 2000; ++i) {
    int v = engine::random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    ints.insert(v);
    float f = engine::random::Range(1.f, 2.f);
    ASSERT_GE(f, 1.f);
    ASSERT_LE(f, 2.f);
  }
  // The integer upper bound is excluded, so the draws can only be -2 to 2, five values; the float
  // overload may return its upper bound.
  EXPECT_EQ(ints.size(), 5u);
  // An empty integer range gives its lower bound.
  EXPECT_EQ(engine::random::Range(5, 5), 5);
  engine::RandomStream a(7), b(7);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextUInt(), b.NextUInt());
  (void)floatHitBounds;
}

/*
 * Moves the process-wide game clock by hand with Advance and reads back its game, real and
 * calendar time. The fixture resets the clock on both sides of each test, so no scale or elapsed
 * time leaks out.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"

namespace {

namespace time = engine::time;

class Clock : public testing::Test {
 protected:
  void SetUp() override { time::Reset(); }
  void TearDown() override { time::Reset(); }
};

TEST_F(Clock, ScaleStopsGameTimeOnly) {
  time::SetScale(0);
  time::Advance(0.5);
  EXPECT_DOUBLE_EQ(time::Seconds(), 0);
  EXPECT_FLOAT_EQ(time::Delta(), 0);
  EXPECT_DOUBLE_EQ(time::RealSeconds(), 0.5);
  EXPECT_FLOAT_EQ(time::RealDelta(), 0.5f);
}

TEST_F(Clock, AHitchIsCutShortInGameTimeButNotInRealOrCalendarTime) {
  engine::DateTime start = time::Now();
  // One step of 3.5 seconds is over the cap, so game time gains only kLongestGameStep.
  time::Advance(3.5);
  EXPECT_DOUBLE_EQ(time::Seconds(), time::kLongestGameStep);
  EXPECT_FLOAT_EQ(time::Delta(), static_cast<float>(time::kLongestGameStep));
  EXPECT_DOUBLE_EQ(time::RealSeconds(), 3.5);
  EXPECT_EQ(time::Now(), start.AddSeconds(3.5));
}

}  // namespace

/*
 * Checks a component that raises an event at a fixed interval of real time, with pause, resume and
 * restart. MakeTicker adds a handler that logs the time of each tick and the elapsed time read
 * inside it, and the tests compare those logs with the ticker's own schedule. Time moves only when
 * frames are run, 60 to a second.
 */
#include "framework/foundation/scene/tick_interval.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/time.h"
#include "framework/framework_test.h"
#include "logged_errors.h"

namespace {

using engine::time::RealSeconds;
using orvix::TickInterval;

class Ticker : public testing_support::FrameworkTest {
 protected:
  TickInterval& MakeTicker(float interval = 1) {
    auto& ticker = engine::World::Get().CreateObject("Ticker").AddComponent<TickInterval>();
    ticker.interval = interval;
    // This handler is added first, so it logs a tick even when a handler added later by a test
    // throws.
    ticker.onTick.Add([this, &ticker] {
      ticks.push_back(RealSeconds());
      elapsedInHandler.push_back(ticker.TimeEslaped());
    });
    return ticker;
  }
  // Adding 0.5 rounds to the nearest frame; a product such as 41.9999 would otherwise be cut to 41
  // instead of 42.
  void RunFor(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }

  std::vector<double> ticks;
  std::vector<double> elapsedInHandler;
};

TEST_F(Ticker, TicksInItsFirstFrameThenOncePerIntervalOfRealTime) {
  MakeTicker();
  // On game time a 1 s interval would now take 4 s, so the tick count shows that the ticker
  // ignores the scale.
  engine::time::SetScale(0.25f);
  Frame();
  ASSERT_EQ(ticks.size(), 1u);
  RunFor(3.2);
  // One tick in the first frame and three more at about 1, 2 and 3 s.
  ASSERT_EQ(ticks.size(), 4u);
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    EXPECT_GE(ticks[i] - ticks[i - 1], 1.0 - 1e-9);
    // A tick is never early and at most one frame late, since it can only happen when a frame
    // runs.
    EXPECT_LT(ticks[i] - ticks[i - 1], 1.0 + 1.0 / 60 + 1e-9);
    // Read inside a handler it is the time since the tick before.
    EXPECT_DOUBLE_EQ(elapsedInHandler[i], ticks[i] - ticks[i - 1]);
  }
}

TEST_F(Ticker, TimeElapsedGrowsFromZeroBetweenTicks) {
  TickInterval& ticker = MakeTicker();
  Frame();
  EXPECT_DOUBLE_EQ(ticker.TimeEslaped(), 0.0);
  RunFor(0.5);
  EXPECT_NEAR(ticker.TimeEslaped(), 0.5, 1e-9);
}

TEST_F(Ticker, PauseAndResumeCarryTheRunningIntervalOver) {
  TickInterval& ticker = MakeTicker();
  Frame();
  double due = ticker.NextTickTime();
  RunFor(0.25);
  ticker.Pause();
  double pausedAt = RealSeconds();
  EXPECT_TRUE(ticker.Paused());
  EXPECT_FALSE(ticker.Enabled());
  RunFor(2);
  ticker.Pause();  // already paused: the moment stays
  EXPECT_DOUBLE_EQ(ticker.PausedTime(), pausedAt);
  EXPECT_EQ(ticks.size(), 1u);
  double lastTick = ticker.LastTickTime();
  ticker.Resume();
  // The due time moves by the length of the pause, so the 0.75 s left when it was paused are still
  // left now.
  EXPECT_NEAR(ticker.NextTickTime(), due + 2, 1e-9);
  // The paused time still counts as elapsed for a count-down reading it at the next tick.
  EXPECT_DOUBLE_EQ(ticker.LastTickTime(), lastTick);
  EXPECT_FALSE(ticker.Paused());
  ticker.Resume();  // running: nothing moves
  EXPECT_NEAR(ticker.NextTickTime(), due + 2, 1e-9);
  // 0.25 + 0.70 s is just short of the interval; the next 0.1 s takes it to 1.05 s and brings the
  // tick.
  RunFor(0.70);
  EXPECT_EQ(ticks.size(), 1u);
  RunFor(0.1);
  EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(Ticker, RestartStartsAFreshIntervalAndEndsAPause) {
  TickInterval& ticker = MakeTicker(2);
  Frame();
  RunFor(1.5);
  // Drops the 1.5 s already waited: the next tick is a full 2 s from now, and elapsed time counts
  // from here as well.
  ticker.Restart();
  EXPECT_DOUBLE_EQ(ticker.NextTickTime(), RealSeconds() + 2);
  EXPECT_DOUBLE_EQ(ticker.LastTickTime(), RealSeconds());

  ticker.Pause();
  ticker.Restart();
  EXPECT_TRUE(ticker.Enabled());
  EXPECT_FALSE(ticker.Paused());
  // The next pause is heard, not dropped as a second one.
  RunFor(0.5);
  ticker.Pause();
  EXPECT_TRUE(ticker.Paused());
  EXPECT_FALSE(ticker.Enabled());
  EXPECT_DOUBLE_EQ(ticker.PausedTime(), RealSeconds());
}

TEST_F(Ticker, HandlersAddedDuringATickWaitForTheNext) {
  TickInterval& ticker = MakeTicker();
  int late = 0;
  // Each tick adds one more inner handler, which the tick in progress does not call. At the second
  // tick only the one from the first is there to run, so late is 1.
  ticker.onTick.Add([&ticker, &late] { ticker.onTick.Add([&late] { ++late; }); });
  Frame();
  EXPECT_EQ(late, 0);
  RunFor(1);
  EXPECT_EQ(late, 1);
}

TEST_F(Ticker, AFailingHandlerLeavesTheScheduleSoTheTickComesAgain) {
  TickInterval& ticker = MakeTicker();
  int calls = 0;
  ticker.onTick.Add([&calls] {
    // Fails on the first call only. The due time moves on only after the handlers succeed, so the
    // tick is repeated in the very next frame.
    if (++calls == 1) throw std::runtime_error("broken handler");
  });
  testing_support::ExpectLoggedError("broken handler");
  Frame();
  EXPECT_EQ(calls, 1);
  Frame();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ticks.size(), 2u);
  EXPECT_DOUBLE_EQ(ticker.NextTickTime(), RealSeconds() + 1);
}

TEST_F(Ticker, DeactivatedObjectStopsTicksAndTicksAtOnceWhenBack) {
  TickInterval& ticker = MakeTicker();
  Frame();
  ticker.Owner().SetActive(false);
  RunFor(3);
  EXPECT_EQ(ticks.size(), 1u);
  // The due time passed while the object was inactive, so the next frame ticks once, not once for
  // each second missed.
  ticker.Owner().SetActive(true);
  Frame();
  EXPECT_EQ(ticks.size(), 2u);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/runtime/frame.h"
#include "framework/foundation/scene/executer.h"
#include "framework/foundation/scene/tick_interval.h"
#include "framework/framework_test.h"

namespace {

using testing_support::FrameworkTest;

// A stopped game (time scale 0) still runs its tickers and its real-time waits; only game-time delays stall.
// A long hitch gives a ticker one tick, not one per missed interval.
TEST_F(FrameworkTest, StoppedGameKeepsRealTimeGoingAndAHitchTicksOnce) {
  auto& ticker = engine::World::Get().CreateObject("Ticker").AddComponent<orvix::TickInterval>();
  int ticks = 0;
  ticker.onTick.Add([&ticks] { ++ticks; });
  orvix::Executer executer(&ticker);
  bool gameDelay = false, realDelay = false, byFrame = false, condition = false;
  executer.DelayExecute(0.5f, {[&gameDelay] { gameDelay = true; }});
  executer.DelayExecuteUnscale(0.5f, {[&realDelay] { realDelay = true; }});
  executer.DelayExecuteByFrame(90, [&byFrame] { byFrame = true; });
  executer.ConditionExecute([] { return engine::time::RealSeconds() > 1.2; },
                            [&condition](std::vector<std::any>) { condition = true; }, {});
  engine::time::SetScale(0);

  Frame(150);  // 2.5 s of real time
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(realDelay);
  EXPECT_TRUE(byFrame);
  EXPECT_TRUE(condition);
  EXPECT_FALSE(gameDelay);
  EXPECT_DOUBLE_EQ(engine::time::Seconds(), 0.0);

  double due = ticker.NextTickTime();
  engine::frame::Run(3.5);
  EXPECT_EQ(ticks, 4);
  EXPECT_GT(engine::time::RealSeconds(), due + 2.5);
  EXPECT_DOUBLE_EQ(ticker.NextTickTime(), engine::time::RealSeconds() + 1);
  Frame(58);
  EXPECT_EQ(ticks, 4);
  Frame(4);  // a second of frames, give or take the rounding of 1/60
  EXPECT_EQ(ticks, 5);
  EXPECT_FALSE(gameDelay);

  engine::time::SetScale(1);
  Frame(31);
  EXPECT_TRUE(gameDelay);
}

}  // namespace

/*
 * Runs the engine's coroutines frame by frame without a main loop: Step advances the clock by a
 * sixtieth of a second, then has the scheduler resume what is due. Routines are bound to a host
 * object, while tasks carry a result or an error to whoever awaits them. Clock and scheduler are
 * global, so SetUp resets both before a test starts any coroutine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/scheduler.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "logged_errors.h"

namespace {

using engine::NextFrame;
using engine::RealSeconds;
using engine::Routine;
using engine::Seconds;
using engine::Task;
using engine::TaskSource;
using engine::Until;

class Frames : public testing::Test {
 protected:
  void SetUp() override {
    engine::time::Reset();
    engine::scheduler::Clear();
  }
  void TearDown() override { engine::scheduler::Clear(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Time has to move before the scheduler looks, or a wait that ends in this frame would be
      // resumed a frame late.
      engine::time::Advance(1.0 / 60.0);
      engine::scheduler::ResumeDue();
    }
  }
};

struct Host : engine::Object {
  std::vector<std::string> log;
  Routine Count(int times) {
    for (int i = 0; i < times; ++i) {
      log.push_back("tick " + std::to_string(i));
      co_await NextFrame();
    }
    log.push_back("done");
  }
  Routine WaitScaled(double seconds) {
    co_await Seconds(seconds);
    log.push_back("scaled");
  }
  Routine WaitReal(double seconds) {
    co_await RealSeconds(seconds);
    log.push_back("real");
  }
};

TEST_F(Frames, RoutineRunsToItsFirstWaitInsideTheCall) {
  Host host;
  Routine routine = host.Count(2);
  EXPECT_EQ(host.log, (std::vector<std::string>{"tick 0"}));
  Step();
  EXPECT_EQ(host.log.back(), "tick 1");
  Step();
  EXPECT_EQ(host.log.back(), "done");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Frames, ZeroSecondsLastsOneFrameAndScaleZeroStopsScaledTime) {
  Host host;
  // Dropping the returned Routine does not stop it; it goes on until it ends, is stopped or loses
  // its host.
  host.WaitScaled(0);
  EXPECT_TRUE(host.log.empty());
  Step();
  EXPECT_EQ(host.log, (std::vector<std::string>{"scaled"}));

  host.log.clear();
  engine::time::SetScale(0);
  host.WaitScaled(0.5);
  host.WaitReal(0.5);
  // Forty frames are about 0.67 real seconds, enough for the real wait, while scaled time stands
  // still.
  Step(40);
  EXPECT_EQ(host.log, (std::vector<std::string>{"real"}));
  engine::time::SetScale(1);
  // Half a second is 30 frames; the 31st leaves room for rounding in the summed steps.
  Step(31);
  EXPECT_EQ(host.log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(Frames, StoppingOrLosingTheHostEndsTheRoutine) {
  auto host = std::make_unique<Host>();
  Routine stopped = host->Count(5);
  host->Count(5);
  stopped.Stop();
  Step();
  // Both routines logged "tick 0" inside their calls, but only the one not stopped reaches "tick
  // 1".
  EXPECT_EQ(host->log, (std::vector<std::string>{"tick 0", "tick 0", "tick 1"}));
  // The remaining routine writes to the host's log, so it must not be resumed after this; the
  // count of 0 shows that it left the scheduler.
  host.reset();
  Step(10);
  EXPECT_EQ(engine::scheduler::Count(), 0);
}

TEST_F(Frames, FailingRoutineIsLoggedAndOthersGoOn) {
  testing_support::ExpectLoggedError("broken");
  Host host;
  [](Host&) -> Routine {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }(host);
  host.Count(1);
  // Both routines fall due in this step. The exception is logged and does not leave ResumeDue, so
  // Count still finishes.
  Step();
  EXPECT_EQ(host.log.back(), "done");
}

Task<int> Add(Task<int> a, int b) { co_return co_await a + b; }

TEST_F(Frames, TaskAwaitingAFinishedTaskDoesNotYield) {
  // Nothing here is pending, so Add runs to its end inside the call and no Step is needed.
  Task<int> sum = Add(Task<int>::FromResult(2), 3);
  ASSERT_TRUE(sum.IsDone());
  EXPECT_EQ(sum.GetResult(), 5);
}

TEST_F(Frames, TaskResumesWhenItsSourceCompletesAndLivesOnUnawaited) {
  TaskSource<int> source;
  int seen = 0;
  // What the coroutine needs comes in as parameters, which are copied into its frame. Captures
  // would live in the temporary lambda and be gone by the first resume.
  [](Task<int> pending, int* out) -> Task<> {
    co_await Seconds(0.1);
    *out = co_await pending;
  }(source.GetTask(), &seen);
  // Ten frames are about 0.17 seconds, past the 0.1 second wait, so the task now hangs on the
  // source alone.
  Step(10);
  EXPECT_EQ(seen, 0);
  // Completing the source resumes the waiting task inside this call, without another Step.
  source.SetResult(7);
  EXPECT_EQ(seen, 7);
}

TEST_F(Frames, AnAbandonedSourceFailsItsWaitersQuietly) {
  bool abandoned = false;
  Task<int> sum;
  {
    TaskSource<int> source;
    // The copy stands for the same source. Once both are gone at the end of the block, nothing can
    // complete it and its waiters fail.
    TaskSource<int> copy = source;
    sum = Add(source.GetTask(), 1);
    [](Task<int> pending, bool* out) -> Task<> {
      try {
        co_await pending;
      } catch (const engine::TaskAbandoned&) {
        *out = true;
      }
    }(copy.GetTask(), &abandoned);
    EXPECT_FALSE(sum.IsDone());
  }
  EXPECT_TRUE(abandoned);
  ASSERT_TRUE(sum.IsDone());
  // Add does not catch the exception, so it ends sum as well and comes out of GetResult.
  EXPECT_THROW(sum.GetResult(), engine::TaskAbandoned);
  // Unawaited, it is dropped without an error being logged.
  {
    TaskSource<> forgotten;
  }
}

TEST_F(Frames, ATaskWhoseWaitIsClearedAwayFailsItsAwaiters) {
  bool abandoned = false;
  Task<int> inner = []() -> Task<int> {
    co_await NextFrame();
    co_return 1;
  }();
  [](Task<int> pending, bool* out) -> Task<> {
    try {
      co_await pending;
    } catch (const engine::TaskAbandoned&) {
      *out = true;
    }
  }(inner, &abandoned);
  // This drops the wait that inner needs to go on. Its awaiter is failed at once, inside Clear,
  // and not left hanging.
  engine::scheduler::Clear();
  EXPECT_TRUE(abandoned);
  EXPECT_THROW(inner.GetResult(), engine::TaskAbandoned);
}

TEST_F(Frames, UnobservedTaskErrorIsLoggedAndAwaitedOneIsRethrown) {
  testing_support::ExpectLoggedError("nobody awaited it: lost");
  []() -> Task<> {
    co_await NextFrame();
    throw std::runtime_error("lost");
  }();
  Step();
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);

  Task<int> failed = Task<int>::FromError(std::make_exception_ptr(std::runtime_error("seen")));
  // Here the error has an awaiter: it passes through Add and is thrown to the caller.
  EXPECT_THROW(Add(failed, 1).GetResult(), std::runtime_error);
}

TEST_F(Frames, RoutineWaitsForATaskByPolling) {
  Host host;
  TaskSource<int> source;
  int got = 0;
  [](Host&, Task<int> task, int* out) -> Routine { *out = co_await task; }(host, source.GetTask(), &got);
  source.SetResult(4);
  // Unlike a task, a routine is not resumed by SetResult; it finds the result when the scheduler
  // next runs.
  EXPECT_EQ(got, 0);
  Step();
  EXPECT_EQ(got, 4);
}

TEST_F(Frames, UntilIsTestedFromTheNextFrame) {
  Host host;
  bool open = true;
  int resumed = 0;
  [](Host&, bool* flag, int* count) -> Routine {
    co_await Until([flag] { return *flag; });
    ++*count;
  }(host, &open, &resumed);
  // The condition is already true, yet Until still suspends for a frame.
  EXPECT_EQ(resumed, 0);
  Step();
  EXPECT_EQ(resumed, 1);
}

}  // namespace

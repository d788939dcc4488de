/*
 * Tests queue closures from worker threads and from the main thread, then advance the engine with
 * Frame() and look at what ran. Nothing queued is expected to run before a frame, so the checks
 * come in pairs around Frame(). The closures record into locals captured by reference, which is
 * why threads are joined and frames run before those locals go out of scope.
 */
#include "framework/startup/dispatch/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/main_thread.h"
#include "framework/framework_test.h"
#include "logged_errors.h"

namespace orvix {
namespace {

using Dispatcher = testing_support::FrameworkTest;

TEST_F(Dispatcher, WorkFromManyThreadsRunsInQueueOrderOnTheMainThreadInOneDrain) {
  // The instance is asked for here on the main thread before the workers start; the last test
  // covers queueing from a thread without this step.
  MainThreadDispatcher::Ins();
  constexpr int kThreads = 6;
  constexpr int kPerThread = 200;
  // Taking a ticket and queueing under one lock makes the ticket order the queue order.
  std::mutex ticketLock;
  int nextTicket = 0;
  std::vector<int> ran;
  bool allOnMainThread = true;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kPerThread; ++i) {
        std::lock_guard lock(ticketLock);
        int ticket = nextTicket++;
        // The ticket is copied because it dies with this loop pass, while the closure runs later.
        // The two captured references outlive the drain.
        MainThreadDispatcher::Enqueue([&ran, &allOnMainThread, ticket] {
          // No lock guards these two: the closures run one after another inside Frame(), after the
          // workers have been joined.
          allOnMainThread = allOnMainThread && engine::IsMainThread();
          ran.push_back(ticket);
        });
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_TRUE(ran.empty());

  Frame();

  // 6 threads times 200 entries gives 1200. This is an ASSERT because the loop below indexes up to
  // 1199 and must not run over a shorter vector.
  ASSERT_EQ(ran.size(), std::size_t{kThreads * kPerThread});
  for (int i = 0; i < kThreads * kPerThread; ++i) ASSERT_EQ(ran[static_cast<std::size_t>(i)], i);
  EXPECT_TRUE(allOnMainThread);
}

TEST_F(Dispatcher, WorkQueuedDuringTheDrainJoinsItAfterWhatCameBefore) {
  std::vector<std::string> ran;
  MainThreadDispatcher::Enqueue([&] {
    ran.push_back("A");
    // Queued while A runs, when B is already waiting, so C lands behind B yet still runs within
    // the same single Frame().
    MainThreadDispatcher::Enqueue([&] { ran.push_back("C"); });
  });
  MainThreadDispatcher::Enqueue([&] { ran.push_back("B"); });
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(Dispatcher, FailuresEndTheirOwnEntryOnly) {
  std::vector<std::string> ran;
  // A plain Enqueue hands back no task, so its exception can only show up in the log; EnqueueAsync
  // keeps its exception in the returned task, where GetResult() rethrows it.
  testing_support::ExpectLoggedError("plain failure");
  MainThreadDispatcher::Enqueue([] { throw std::runtime_error("plain failure"); });
  engine::Task<> failing = MainThreadDispatcher::EnqueueAsync([] { throw std::runtime_error("async failure"); });
  engine::Task<> fine = MainThreadDispatcher::EnqueueAsync([&] { ran.push_back("fine"); });
  MainThreadDispatcher::Enqueue([&] { ran.push_back("after"); });
  EXPECT_FALSE(failing.IsDone());
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"fine", "after"}));
  ASSERT_TRUE(failing.Failed());
  EXPECT_THROW(failing.GetResult(), std::runtime_error);
  EXPECT_TRUE(fine.IsDone() && !fine.Failed());
}

TEST_F(Dispatcher, AnInactiveOrPausedDispatcherKeepsItsQueue) {
  int ran = 0;
  MainThreadDispatcher& dispatcher = *MainThreadDispatcher::Ins();
  dispatcher.Owner().SetActive(false);
  MainThreadDispatcher::Enqueue([&] { ++ran; });
  Frame(2);
  EXPECT_EQ(ran, 0);
  dispatcher.Owner().SetActive(true);
  Frame();
  EXPECT_EQ(ran, 1);

  // The pause goes through the whole world rather than the dispatcher's own object, and must hold
  // the queue in the same way.
  engine::World::Get().SendPause(true);
  MainThreadDispatcher::Enqueue([&] { ++ran; });
  Frame(2);
  EXPECT_EQ(ran, 1);
  engine::World::Get().SendPause(false);
  Frame();
  EXPECT_EQ(ran, 2);
}

// A routine whose steps are counted across frames.
class Stepper : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<Stepper>&) {}
  engine::Routine Count() {
    ++steps;
    // The count goes from 0 to 1 in the frame that drains the queue, and from 1 to 2 in the frame
    // after.
    co_await engine::NextFrame();
    ++steps;
  }
  int steps = 0;
};

TEST_F(Dispatcher, QueuedRoutinesStartInTheDrainAndGoOn) {
  engine::types::Register<Stepper>("Stepper");
  Stepper& stepper = engine::World::Get().CreateObject("Stepper").AddComponent<Stepper>();
  MainThreadDispatcher::Enqueue([&stepper] { return stepper.Count(); });
  EXPECT_EQ(stepper.steps, 0);
  Frame();
  EXPECT_EQ(stepper.steps, 1);
  Frame();
  EXPECT_EQ(stepper.steps, 2);
}

TEST_F(Dispatcher, WorkFromAnotherThreadBeforeTheFirstUseStillRuns) {
  int ran = 0;
  std::thread([&] { MainThreadDispatcher::Enqueue([&] { ++ran; }); }).join();
  // One frame more than the other tests give a drain, since no earlier line here has touched the
  // dispatcher on the main thread.
  Frame(2);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace orvix

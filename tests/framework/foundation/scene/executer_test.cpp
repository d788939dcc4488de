/*
 * Checks the scheduler that runs actions later on behalf of a target component: after frames,
 * after game or real time, in sequence, or once a condition holds. Actions made by Log note the
 * frame they ran in, so the tests compare timing as well as order. Scheduled runs belong to the
 * host component rather than to the Executer object, and most rules on stopping and failing follow
 * from that.
 */
#include "framework/foundation/scene/executer.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "framework/framework_test.h"
#include "logged_errors.h"

namespace test_executer {

using orvix::Executer;

// A target that offers methods by name and runs a routine of its own.
class Target : public engine::Component {
 public:
  // Only the methods listed here can be scheduled by name, and the name must match exactly,
  // including case.
  static void Reflect(engine::TypeInfo<Target>& type) {
    type.Base<engine::Component>().Method("Ping", &Target::Ping).Method("Add", &Target::Add);
  }
  void Ping() { calls.push_back("Ping"); }
  void Add(int a, std::string b) { calls.push_back(std::to_string(a) + b); }
  // A routine started on the target without an Executer, used to show that StopAllExecute ends the
  // host's other routines too.
  engine::Routine Own() {
    co_await engine::Seconds(1);
    calls.push_back("own");
  }

  std::vector<std::string> calls;
};

class Runner : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::types::Register<Target>("ExecuterTarget");
    target = &engine::World::Get().CreateObject("Target").AddComponent<Target>();
  }
  // The frame is read when the action runs, not when it is made, so an entry such as a@3 tells
  // when the run took place.
  Executer::Action Log(std::string text) {
    return [this, text] { log.push_back(text + "@" + std::to_string(engine::time::Frame())); };
  }
  // Returns the frame of the first entry with this name, or -1 if there is none. The @ in the
  // prefix keeps a from matching an entry such as ab@3.
  int FrameOf(const std::string& name) const {
    for (const std::string& entry : log) {
      if (entry.starts_with(name + "@")) return std::stoi(entry.substr(name.size() + 1));
    }
    return -1;
  }
  // Builds the entry Log would write, counted from the current frame, so the result depends on
  // whether it is called before or after Frame.
  std::string At(std::string text, int framesFromNow) const {
    return text + "@" + std::to_string(engine::time::Frame() + framesFromNow);
  }

  Target* target = nullptr;
  std::vector<std::string> log;
};

TEST_F(Runner, FrameCountsBelowOneRunInTheNextFrame) {
  struct Case {
    int frames;
    int expectedFrame;
  };
  for (Case c : {Case{1, 1}, Case{0, 1}, Case{-5, 1}, Case{std::numeric_limits<int>::min(), 1}, Case{3, 3}}) {
    log.clear();
    std::string expected = At("a", c.expectedFrame);
    // The Executer is a temporary that is gone before the action runs, so the run must not depend
    // on it.
    Executer(target).DelayExecuteByFrame(c.frames, Log("a"));
    EXPECT_TRUE(log.empty());
    // Four frames go past the longest case, 3, so an action that ran twice would show up as an
    // extra entry.
    Frame(4);
    EXPECT_EQ(log, std::vector<std::string>{expected}) << c.frames;
  }
}

TEST_F(Runner, NoDelayRunsItsActionsInOrderInTheNextFrameNeverInTheCall) {
  std::vector<std::string> expected = {At("a", 1), At("b", 1)};
  Executer(target).DelayExecute(0, {Log("a"), Log("b")});
  EXPECT_TRUE(log.empty());
  Frame(3);
  EXPECT_EQ(log, expected);
}

TEST_F(Runner, SequenceWaitsEachStepsDelayAfterThePreviousStep) {
  Executer executer(target);
  executer.ExecuteSequences({{0.5f, Log("a")}, {0.f, Log("b")}, {1.f, Log("c")}});
  // An empty sequence still returns an id. Null is kept for a method name that cannot be found.
  EXPECT_NE(executer.ExecuteSequences({}), nullptr);
  Frame(120);
  ASSERT_EQ(log.size(), 3u);
  // At 60 frames a second; a delay is over in the first frame at or past it.
  EXPECT_GE(FrameOf("a"), 30);
  EXPECT_LE(FrameOf("a"), 31);
  // A step without a delay still takes one frame, so b never shares a frame with a.
  EXPECT_EQ(FrameOf("b"), FrameOf("a") + 1);
  // One second is 60 frames, counted from b and not from the start; the one frame of slack is for
  // rounding.
  EXPECT_GE(FrameOf("c"), FrameOf("b") + 60);
  EXPECT_LE(FrameOf("c"), FrameOf("b") + 61);
}

TEST_F(Runner, RealTimeDelayAndParametersReachTheirActions) {
  Executer executer(target);
  std::vector<std::any> seen;
  executer.DelayExecute(0.1f, [&seen](std::vector<std::any> parameters) { seen = parameters; }, {std::any(7)});
  executer.DelayExecuteUnscale(0.1f, {Log("real")});
  // At half speed 0.1 s of game time takes 0.2 s, or 12 frames, while 0.1 s of real time takes 6.
  // The check after 10 frames falls between the two.
  engine::time::SetScale(0.5f);
  Frame(10);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_GE(FrameOf("real"), 6);
  EXPECT_LE(FrameOf("real"), 7);
  EXPECT_TRUE(seen.empty());
  Frame(5);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(seen[0]), 7);
}

TEST_F(Runner, MethodsByNameAreFoundWhenScheduledAndCalledWhenDue) {
  Executer executer(target);
  EXPECT_NE(executer.DelayExecute(0.1f, "Ping"), nullptr);
  EXPECT_NE(executer.DelayExecute(0.2f, "Add", {std::any(4), std::any(std::string("x"))}), nullptr);
  bool ready = false;
  EXPECT_NE(executer.ConditionExecute([&ready] { return ready; }, "Add", {std::any(1), std::any(std::string("y"))}),
            nullptr);
  Frame(20);
  EXPECT_EQ(target->calls, (std::vector<std::string>{"Ping", "4x"}));
  ready = true;
  // The condition is tested in each frame, so one frame after it turns true is enough.
  Frame();
  EXPECT_EQ(target->calls.back(), "1y");

  Executer::Id missing = executer.DelayExecute(0.1f, "ping");
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(executer.ConditionExecute([] { return true; }, "Nothing", {}), nullptr);
  // Stopping a null id does nothing, so callers can pass on the result of a failed lookup.
  executer.StopExecute(missing);

  // Arguments that do not fit fail when the call is due, not when it is scheduled.
  executer.DelayExecute(0.f, "Add", {std::any(1)});
  testing_support::ExpectLoggedError("expected 2 arguments");
  Frame(2);
  EXPECT_EQ(target->calls.size(), 3u);
}

TEST_F(Runner, ConditionIsTestedOncePerFrameUntilItHolds) {
  int tests = 0, calls = 0;
  // The condition holds at its third test. Three more frames follow to show that it is then
  // neither tested nor acted on again.
  Executer(target).ConditionExecute([&tests] { return ++tests == 3; }, [&calls](std::vector<std::any>) { ++calls; },
                                    {});
  EXPECT_EQ(tests, 0);
  Frame(6);
  EXPECT_EQ(tests, 3);
  EXPECT_EQ(calls, 1);
}

TEST_F(Runner, StoppedRunsNeverAct) {
  Executer executer(target);
  Executer::Id stopped = executer.DelayExecute(0.1f, {Log("stopped")});
  Executer::Id kept = executer.DelayExecute(0.1f, {Log("kept")});
  executer.StopExecute(stopped);
  Frame(10);
  EXPECT_EQ(log.size(), 1u);
  executer.StopExecute(kept);  // already over

  executer.DelayExecute(0.1f, {Log("later")});
  target->Own();
  // Scheduled through another Executer on the same target; StopAllExecute reaches it because both
  // share one host.
  Executer(target).DelayExecuteByFrame(2, Log("other runner"));
  executer.StopAllExecute();
  // 90 frames are 1.5 s, well past the 1 s wait in Own and both of the other delays.
  Frame(90);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(target->calls.empty());
}

TEST_F(Runner, DeactivationEndsRunsButSwitchingTheHostOffDoesNot) {
  Executer executer(target);
  executer.DelayExecute(0.1f, {Log("ended")});
  executer.DelayExecuteUnscale(0.1f, {Log("ended too")});
  target->Owner().SetActive(false);
  // One frame of inactivity is enough to end the runs; activating the object again does not bring
  // them back.
  Frame();
  target->Owner().SetActive(true);
  Frame(10);
  EXPECT_TRUE(log.empty());

  executer.DelayExecute(0.1f, {Log("runs")});
  target->SetEnabled(false);
  Frame(10);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(Runner, AFailingActionEndsOnlyItsOwnRun) {
  Executer executer(target);
  // The three actions form one run, so the throw also cancels the third, while the run scheduled
  // next is untouched.
  executer.DelayExecute(0.f, {Log("first"), [] { throw std::runtime_error("action broke"); }, Log("skipped")});
  executer.DelayExecute(0.f, {Log("next run")});
  // The second step has no action to call, which ends the sequence there: step is logged and never
  // is not.
  executer.ExecuteSequences({{0.f, Log("step")}, {0.f, nullptr}, {0.f, Log("never")}});
  testing_support::ExpectLoggedError("action broke");
  testing_support::ExpectLoggedError("A routine failed");
  Frame(5);
  // The expected entries are built after five frames, so -4 means the first of those frames.
  EXPECT_EQ(log, (std::vector<std::string>{At("first", -4), At("next run", -4), At("step", -4)}));
}

TEST_F(Runner, ATargetThatIsNoComponentHasNoHost) {
  engine::SceneObject& plain = engine::World::Get().CreateObject("Plain");
  Executer executer(&plain);
  // The target is a bare scene object, so there is no component to run routines on, and both
  // scheduling and stopping throw.
  EXPECT_EQ(executer.Host(), nullptr);
  EXPECT_THROW(executer.DelayExecute(0.f, {Log("a")}), engine::DeadHandleError);
  EXPECT_THROW(executer.DelayExecuteByFrame(1, Log("a")), engine::DeadHandleError);
  EXPECT_THROW(executer.StopAllExecute(), engine::DeadHandleError);
  // A name that is not there returns before any host is needed.
  EXPECT_EQ(executer.DelayExecute(0.f, "Ping"), nullptr);
  Frame(2);
  EXPECT_TRUE(log.empty());
}

}  // namespace test_executer

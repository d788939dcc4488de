/*
 * Tests the boot sequence frame by frame: the delay before the first step, the order of the steps,
 * the progress, status and analytics they send, and how the boot ends. Most tests create a loader,
 * add steps before the first frame, run the delay plus a few frames and compare the journal with
 * the expected order. Steps that do not complete at once hold the boot at a known point, where the
 * test can act on it. Enabling the loader again starts another boot, and the tests of later boots
 * and of the lost connection build on that.
 */
#include "framework/startup/boot/boot_loader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "boot_fixture.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/runtime/services.h"
#include "framework/startup/connectivity/internet_connection_watcher.h"
#include "framework/startup/dispatch/main_thread_dispatcher.h"
#include "framework/startup/global_config.h"
#include "logged_errors.h"

namespace boot_test {
namespace {

using Steps = std::vector<std::string>;

// The frames before the first step: its start-up frame, then 0.5 s of 60 Hz frames.
constexpr int kDelayFrames = 31;

// The plain run. After 31 frames of delay, A runs in frame 32, B in 33 and C in 34; two more
// frames cover the scene load and GoToMain.
TEST_F(BootTest, ThreeStepsReportThirdsRunOneFrameApartAndTheLoadedSceneHearsGoToMain) {
  orvix::BootLoader& loader = MakeLoader();
  AddStep(loader, "A");
  AddStep(loader, "B");
  AddStep(loader, "C");
  Frame(kDelayFrames);
  EXPECT_TRUE(ran.empty()) << "the first step waits the boot delay";
  Frame();
  EXPECT_EQ(ran, Steps{"A"});
  Frame();
  EXPECT_EQ(ran, (Steps{"A", "B"})) << "the next step one frame after the last completed";
  Frame();
  EXPECT_EQ(ran, (Steps{"A", "B", "C"}));
  EXPECT_EQ(goToMain, 0) << "the next scene loads first";
  Frame(2);
  // Progress is the step's number divided by the number of steps. The expected values use the same
  // divisions, so the floats can be compared exactly.
  EXPECT_EQ(progress, (std::vector<float>{1.f / 3, 2.f / 3, 1.f}));
  EXPECT_EQ(goToMain, 1);
  EXPECT_EQ(sceneAtGoToMain, "home");
  EXPECT_FALSE(loader.firstBoot);
  EXPECT_EQ(orvix::BootLoader::Ins(), &loader) << "the loader outlives its scene";
  EXPECT_EQ(BootEvents(), (Steps{"boot_step 1", "boot_step 2", "boot_step 3", "boot_completed"}));
}

// A forced step follows the running one and the list goes on after it; one from outside the list is followed by the
// list's first. The last step and the second hold the boot, so that no scene load ends it.
TEST_F(BootTest, AForcedStepFollowsTheRunningOneAndTheListGoesOnAfterIt) {
  // With D forced, C is skipped and E follows D. The outside step has no place in the list, so the
  // list starts over with A and stops at B, which holds again.
  struct Case {
    const char* what;
    bool forcedInList;
    Steps expected;
  };
  const Case cases[] = {
      {"in the list", true, {"A", "B", "D", "E"}},
      {"outside it", false, {"A", "B", "Outside", "A", "B"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    ran.clear();
    orvix::BootLoader& loader = MakeLoader();
    AddStep(loader, "A");
    ScriptedStep& second = AddStep(loader, "B", false);
    AddStep(loader, "C");
    AddStep(loader, "D");
    AddStep(loader, "E", false);
    engine::SceneObject& outside = engine::World::Get().CreateObject("Elsewhere");
    ScriptedStep& forcedOutside = outside.AddComponent<ScriptedStep>();
    forcedOutside.name = "Outside";
    forcedOutside.journal = &ran;
    // A runs in the first frame after the delay and B in the second, where it stays the running
    // step.
    Frame(kDelayFrames + 2);
    ASSERT_EQ(ran, (Steps{"A", "B"}));

    // Index 3 counts from zero: A, B, C, D.
    orvix::BootStep* forced = test.forcedInList ? loader.bootSteps[3].Get() : &forcedOutside;
    loader.SetForceNextStep(forced);
    // The forced step is taken up during this call, which is why the field is already null before
    // another frame has run.
    second.Complete();
    EXPECT_EQ(loader.ForceNextStep(), nullptr) << "used once";
    // More frames than the remaining steps need, so a step too many would show up as well.
    Frame(12);

    EXPECT_EQ(ran, test.expected);
    // Both roots are destroyed and a frame is run before the next case builds its own loader and
    // steps.
    loader.Owner().Destroy();
    outside.Destroy();
    Frame();
  }
}

// 93 frames at scale 0 do not use up the delay. Back at scale 1, 29 frames are about 0.48 s, just
// short of the 0.5 s; two more pass it and A runs.
TEST_F(BootTest, TheDelayRunsOnScaledTimeSoAStoppedGameDoesNotBoot) {
  orvix::BootLoader& loader = MakeLoader();
  AddStep(loader, "A");
  engine::time::SetScale(0);
  Frame(3 * kDelayFrames);
  EXPECT_TRUE(ran.empty());
  engine::time::SetScale(1);
  Frame(kDelayFrames - 2);
  EXPECT_TRUE(ran.empty());
  Frame(2);
  EXPECT_EQ(ran, Steps{"A"});
}

// The first boot runs all three steps and loads the scene. The second leaves out "Once", counts
// two steps and sends GoToMain in whatever scene is current.
TEST_F(BootTest, ALaterBootLeavesOutTheFirstBootStepsAndEndsWithoutASceneLoad) {
  orvix::BootLoader& loader = MakeLoader();
  AddStep(loader, "Once").SetCalledOnlyOnce(true);
  AddStep(loader, "B");
  AddStep(loader, "C");
  Frame(kDelayFrames + 6);
  ASSERT_EQ(goToMain, 1);
  // Moves away from "home", so that a second load of it would show in sceneAtGoToMain.
  engine::World::Get().ReplaceScene("other", {});
  ran.clear();
  progress.clear();
  // Switching the loader off and on starts the second boot, which waits the delay again.
  loader.SetEnabled(false);
  loader.SetEnabled(true);
  // The count shrinks to the steps that take part, so progress goes 1/2, 2/2 and not in thirds.
  EXPECT_EQ(loader.maxStep, 2);
  Frame(kDelayFrames + 3);
  EXPECT_EQ(ran, (Steps{"B", "C"}));
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.f}));
  EXPECT_EQ(goToMain, 2);
  EXPECT_EQ(sceneAtGoToMain, "other") << "no scene load";
  Steps events = BootEvents();
  // The first boot left four events, three steps and the completion, so the second one's begin at
  // index 4. B and C still report 2 and 3 although the progress counts them as 1 and 2.
  EXPECT_EQ(Steps(events.begin() + 4, events.end()), (Steps{"boot_step 2", "boot_step 3", "boot_completed"}))
      << "the steps keep the order they had at start-up";
}

// The title becomes part of the test's name, so it must keep to characters gtest accepts there:
// letters, digits and underscores.
struct ForcedCase {
  const char* title;
  bool forcedInList;
  Steps order;
};

class ForceNextStepTest : public BootTest, public testing::WithParamInterface<ForcedCase> {};

// Unlike the test above, the held step is released for good, so the order can be followed to the
// end of the list.
TEST_P(ForceNextStepTest, TheForcedStepFollowsTheCurrentOneAndTheListGoesOnFromIt) {
  const ForcedCase& forced = GetParam();
  orvix::BootLoader& loader = MakeLoader();
  AddStep(loader, "1");
  ScriptedStep& second = AddStep(loader, "2", false);
  AddStep(loader, "3");
  ScriptedStep& fourth = AddStep(loader, "4");
  AddStep(loader, "5");
  engine::SceneObject& outside = engine::World::Get().CreateObject("Outside");
  ScriptedStep& stray = outside.AddComponent<ScriptedStep>();
  stray.name = "X";
  stray.journal = &ran;
  Frame(kDelayFrames + 2);
  ASSERT_EQ(ran, (Steps{"1", "2"}));
  loader.SetForceNextStep(forced.forcedInList ? &fourth : &stray);
  // Set before completing: when "X" sends the list back to its start, "2" runs a second time and
  // must not hold the boot again.
  second.completeAtOnce = true;
  second.Complete();
  Frame(12);
  EXPECT_EQ(ran, forced.order);
  EXPECT_EQ(loader.ForceNextStep(), nullptr) << "used once";
}

INSTANTIATE_TEST_SUITE_P(Cases, ForceNextStepTest,
                         testing::Values(ForcedCase{"InTheList", true, {"1", "2", "4", "5"}},
                                         ForcedCase{"NotInTheList", false, {"1", "2", "X", "1", "2", "3", "4", "5"}}),
                         [](const auto& info) { return std::string(info.param.title); });

// Three steps give two messages: B has no status and sends none. "Plain" is not in the language
// file and comes through unchanged.
TEST_F(BootTest, AStepWithoutStatusLeavesThePreviousOneAndATermIsShownTranslated) {
  WriteContent("locale/languages.json", R"({"fallback": "en", "languages": [{"code": "en", "name": "English"}]})");
  WriteContent("locale/en.json", R"({"TXT_LOADING": "Loading"})");
  // Both files are written before this, since it reads them.
  engine::Localization::Get().Load();
  orvix::BootLoader& loader = MakeLoader();
  AddStep(loader, "A").status = "TXT_LOADING";
  AddStep(loader, "B");
  AddStep(loader, "C").status = "Plain";
  Frame(kDelayFrames + 6);
  EXPECT_EQ(statuses, (Steps{"Loading", "Plain"}));
}

// The step does not complete, so it is still the current one when it reports "Halfway".
TEST_F(BootTest, AStepMayChangeItsStatusWhileItWorks) {
  orvix::BootLoader& loader = MakeLoader();
  ScriptedStep& step = AddStep(loader, "A", false);
  Frame(kDelayFrames + 1);
  ASSERT_EQ(step.runs, 1);
  step.onStatusUpdate("Halfway");
  EXPECT_EQ(statuses, Steps{"Halfway"});
}

// The step itself still runs; the boot fails where the scene should load, so GoToMain is not sent
// and firstBoot stays true.
TEST_F(BootTest, WithoutASceneToLoadTheBootStopsWithAnError) {
  orvix::BootLoader& loader = MakeLoader();
  loader.sceneLoader.clear();
  AddStep(loader, "A");
  // Announced before the frames that cause it. The count of zero at the end shows that the error
  // was really logged.
  testing_support::ExpectLoggedError("Missing SceneLoader in BootLoader!!");
  Frame(kDelayFrames + 4);
  EXPECT_EQ(goToMain, 0);
  EXPECT_TRUE(loader.firstBoot);
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
}

// The profile files are written before the first frame, because the loader selects the profile at
// its start-up.
TEST_F(BootTest, TheDeveloperProfileLogsEachStepInOrderAndShowsTheFrameRate) {
  WriteContent("GameAssets/GlobalConfig.json", R"({"selectedProfileId": 2})");
  WriteContent("GameAssets/Profiles.json", R"({"profiles": [{"id": 1, "name": "Release"},
      {"id": 2, "name": "Developer", "verboseLog": true, "debugLog": true}]})");
  orvix::BootLoader& loader = MakeLoader();
  loader.logStep = true;
  AddStep(loader, "A");
  AddStep(loader, "B");
  Frame(kDelayFrames + 4);
  Steps lines;
  for (const std::string& line : testing_support::LoggedInfos()) {
    // Keeps the boot's own lines and drops whatever else was logged as info.
    if (line.starts_with("Boot - ")) lines.push_back(line);
  }
  EXPECT_EQ(lines, (Steps{"Boot - Step [A]", "Boot - Step [B]", "Boot - Completed"}));
  EXPECT_EQ(orvix::GlobalConfig::Ins()->SelectedProfile()->name, "Developer") << "selected at start-up";
  engine::SceneObject* frameRate = engine::World::Get().FindObject("FPS Display");
  ASSERT_NE(frameRate, nullptr);
  EXPECT_TRUE(frameRate->KeptAcrossLoads());
}

// The loader's own object comes first, then each child before its next sibling: Own 1, Parent 2,
// Child 3. Hidden takes no number, so Last is 4.
TEST_F(BootTest, StepsOnInactiveObjectsAreLeftOutAndTheRestNumberedDepthFirst) {
  orvix::BootLoader& loader = MakeLoader();
  ScriptedStep& own = loader.Owner().AddComponent<ScriptedStep>();
  own.name = "Own";
  own.journal = &ran;
  ScriptedStep& parent = AddStep(loader, "Parent");
  ScriptedStep& child = parent.Owner().AddChild("Child").AddComponent<ScriptedStep>();
  child.name = "Child";
  child.journal = &ran;
  // Switched off before the first frame, while the loader has not gathered its steps yet.
  AddStep(loader, "Hidden").Owner().SetActive(false);
  ScriptedStep& last = AddStep(loader, "Last");
  Frame(kDelayFrames + 6);
  EXPECT_EQ(ran, (Steps{"Own", "Parent", "Child", "Last"}));
  EXPECT_EQ(last.StepOrder(), 4);
}

// Frames, letting the network answer in real time, until done holds; false after ten seconds.
bool FramesUntil(const std::function<void()>& frame, const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The condition is tested first, so one that already holds costs no frame.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// With an empty ping address the check counts as online, so at first just the dispatcher stands
// between the step and its work. The second half repeats the boot with a ping that fails.
TEST_F(BootTest, AStepThatNeedsTheNetworkStartsInADispatcherDrainAndWaitsForTheConnection) {
  orvix::InternetConnectionWatcher::Ins()->pingAddress = "";
  orvix::BootLoader& loader = MakeLoader();
  ScriptedStep& online = AddStep(loader, "Online");
  online.checkInternet = true;
  AddStep(loader, "After");
  // A held dispatcher keeps the work: it can only start in a drain.
  engine::SceneObject& dispatcher = orvix::MainThreadDispatcher::Ins()->Owner();
  dispatcher.SetActive(false);
  // Enough frames for the step's turn to come. Its progress is sent then, although its work has
  // not started.
  Frame(kDelayFrames + 3);
  EXPECT_EQ(progress, std::vector<float>{0.5f}) << "performed";
  EXPECT_EQ(online.runs, 0);
  dispatcher.SetActive(true);
  Frame(2);
  EXPECT_EQ(online.runs, 1);

  // A failed ping hands the step back unrun; the connection's return runs it again.
  ran.clear();
  progress.clear();
  online.runs = 0;
  loader.SetEnabled(false);
  loader.SetEnabled(true);
  // Changed during the new boot's delay, before the step asks for the connection.
  orvix::InternetConnectionWatcher::Ins()->pingAddress = "http://127.0.0.1:1/";
  Frame(kDelayFrames + 1);
  // The ping is answered in real time, so the test waits for the cancel and does not count frames.
  ASSERT_TRUE(FramesUntil([this] { Frame(); }, [&] { return loader.stepCancel; }));
  // Without a connection, more frames alone must not start the step.
  Frame(5);
  EXPECT_EQ(online.runs, 0);
  orvix::InternetConnectionWatcher::Ins()->pingAddress = "";
  // A successful check makes the watcher announce the connection, and that brings the cancelled
  // step back.
  orvix::InternetConnectionWatcher::CheckInternet();
  Frame(6);
  EXPECT_EQ(ran, (Steps{"Online", "After"}));
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.5f, 1.f})) << "the retried step sends its value again";
}

}  // namespace
}  // namespace boot_test

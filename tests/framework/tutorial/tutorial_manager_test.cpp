/*
 * Drives the tutorial manager through whole runs and checks what the player sees, what is saved
 * and what is reported. Definitions are written before the canvas loads, then a tutorial is
 * started and fed with frames, taps, game actions or direct calls. A tap closes the current step.
 * Closing moves on to the next step at once, or ends the tutorial after the last one, unless the
 * step sets autoNextStep to false and has to wait. The tests run at least one frame after
 * StartTutorial before they read the current step.
 */
#include "framework/tutorial/tutorial_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "framework/tutorial/tutorial_fixture.h"
#include "framework/tutorial/widgets/ui_tutorial_focus.h"
#include "framework/tutorial/widgets/ui_tutorial_hand.h"
#include "framework/tutorial/widgets/ui_tutorial_instruction.h"
#include "logged_errors.h"

namespace tutorial_test {
namespace {

using orvix::ActionDefinition;
using orvix::CoreHandler;
using Ids = std::vector<int>;
using Names = std::vector<std::string>;

// Adds nothing to the shared fixture. GoogleTest takes the suite's name from the class, so these
// tests need one of their own.
class TutorialManagerTest : public TutorialTest {};

// Step 12 is saved for both tutorials but belongs to tutorial 1. There the run resumes at 12 and
// counts it as the first step, leaving only 13 in the queue. Tutorial 2 finds no such step among
// its own and begins at 21.
TEST_F(TutorialManagerTest, ResumesAtTheSavedStepOfItsOwnAndCountsStepsFromThere) {
  WriteTutorials(Tutorial(1) + "," + Tutorial(2),
                 Step(11, 1) + "," + Step(21, 2) + "," + Step(12, 1, R"("saveStep": true)") + "," + Step(13, 1));
  LoadCanvas();
  Progress()->SetCurrentStep(1, 12);
  Progress()->SetCurrentStep(2, 12);  // a step of another tutorial is no resume point

  Manager().StartTutorial(1);
  Frame();
  EXPECT_EQ(Current(), 12);
  EXPECT_EQ(Manager().stepCount, 1);
  EXPECT_EQ(Manager().tutorialSteps.size(), 1u) << "11 was dropped, 13 waits";
  // The first tutorial has to end here, because a start is refused while another one is running.
  Manager().EndTutorial(false);

  Manager().StartTutorial(2);
  Frame();
  EXPECT_EQ(Current(), 21);
}

// The step count is still 1 at the end, so neither of the two extra starts entered a step or
// restarted the run.
TEST_F(TutorialManagerTest, ATutorialRunsAlone) {
  WriteTutorials(Tutorial(1) + "," + Tutorial(2), Step(11, 1) + "," + Step(21, 2));
  LoadCanvas();
  Manager().StartTutorial(1);
  Manager().StartTutorial(1);  // the running one again: nothing, silently
  // The expected error is declared before the call that logs it.
  testing_support::ExpectLoggedError("Tutorial T1 is running. Can not start tutorial T2");
  Manager().StartTutorial(2);
  Frame();
  EXPECT_TRUE(Manager().IsPlaying(1));
  EXPECT_EQ(Current(), 11);
  EXPECT_EQ(Manager().stepCount, 1);
}

// Tutorial 1 is defined but has no steps, and 99 has no definition at all. Both must leave the
// manager idle with its layer hidden. Tutorial 3 then starts normally, which shows that the failed
// starts left nothing behind that counts as running.
TEST_F(TutorialManagerTest, ATutorialWithoutStepsOrDefinitionStartsNothingAndBlocksNoOther) {
  WriteTutorials(Tutorial(1) + "," + Tutorial(3), Step(31, 3));
  LoadCanvas();
  testing_support::ExpectLoggedError("Tutorial T1 has no steps. Can not start it");
  Manager().StartTutorial(1);
  Manager().StartTutorial(99);
  EXPECT_FALSE(Manager().IsTutorialPlaying());
  EXPECT_FALSE(Visible("Layer"));
  Manager().StartTutorial(3);
  Frame();
  EXPECT_EQ(Current(), 31);
  EXPECT_TRUE(Visible("Layer"));
}

// Follows one step through its whole life. For the half second of delayStart the touch lock is up
// and nothing is focused: 10 frames fall within the delay, 35 are past it. After that only a tap
// through the hole may both click the button and close the step.
TEST_F(TutorialManagerTest, AStepWaitsWithTouchesLockedThenFocusesItsElementWithTheHand) {
  WriteTutorials(Tutorial(1), Step(12, 1, R"("delayStart": 0.5)") + "," + Step(13, 1));
  LoadCanvas();
  int clicks = 0;
  ButtonOf("Target").onClick.Add([&] { ++clicks; });
  Manager().StartTutorial(1);
  Frame(10);
  EXPECT_TRUE(Visible("Lock"));
  EXPECT_FALSE(Visible("Layer/Focus"));
  Frame(25);
  EXPECT_FALSE(Visible("Lock"));
  EXPECT_TRUE(Visible("Layer/Focus"));
  EXPECT_TRUE(Visible("Layer/Hand"));
  // The manager keeps the button of the focused element. It must let go of it when the step
  // closes, as the end of the test checks.
  EXPECT_EQ(Manager().focusedButton, engine::Handle<engine::Button>(ButtonOf("Target")));

  TapOther();  // under the shade: caught
  TapInstruction();
  EXPECT_EQ(Current(), 12);
  TapTarget();  // through the hole
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Current(), 13);
  EXPECT_FALSE(Visible("Layer/Focus"));
  EXPECT_FALSE(Visible("Layer/Overlay")) << "the shade went with the step";
  EXPECT_FALSE(Manager().focusedButton);
}

// A step closes after as many clicks as its rewind value, but never fewer than one, so 3 needs
// three clicks while 1 and 0 both need one. Each click before the last keeps the step current and
// raises the enter event again. With rewind 3 that makes three enters: the entry itself and the
// replays after clicks one and two.
TEST_F(TutorialManagerTest, RewindTakesThatManyClicksAndReplaysTheEnterHooksBeforeTheLast) {
  struct Case {
    int tutorial;
    int rewind;
    int clicksToClose;
  };
  const std::vector<Case> cases = {{1, 3, 3}, {2, 1, 1}, {3, 0, 1}};
  std::string tutorials, steps;
  for (const Case& c : cases) {
    tutorials += (tutorials.empty() ? "" : ",") + Tutorial(c.tutorial);
    // The ids come out as 12 and 13, 22 and 23, 32 and 33. The steps ending in 2 are those closed
    // by tapping the target.
    steps += (steps.empty() ? "" : ",") +
             Step(c.tutorial * 10 + 2, c.tutorial, R"("rewind": )" + std::to_string(c.rewind)) + "," +
             Step(c.tutorial * 10 + 3, c.tutorial);
  }
  WriteTutorials(tutorials, steps);
  LoadCanvas();
  int enters = 0;
  Manager().OnTutorialStepEnter.Add([&](const auto&) { ++enters; });
  for (const Case& c : cases) {
    enters = 0;
    Manager().StartTutorial(c.tutorial);
    Frame();
    for (int click = 1; click < c.clicksToClose; ++click) {
      TapTarget();
      EXPECT_EQ(Current(), c.tutorial * 10 + 2) << "rewind " << c.rewind << " click " << click;
      EXPECT_TRUE(Manager().StepRewinding());
    }
    // The count is read before the closing click, since entering the next step would raise it too.
    EXPECT_EQ(enters, c.clicksToClose) << "the entry and each replay, rewind " << c.rewind;
    TapTarget();
    EXPECT_EQ(Current(), c.tutorial * 10 + 3) << "rewind " << c.rewind;
    Manager().EndTutorial(false);
  }
}

// Closing and advancing are separate here. The tap hides the instruction, yet 11 stays the current
// step until the awaited action arrives. Using currency is not that action and changes nothing,
// while completing a quest moves on to 12.
TEST_F(TutorialManagerTest, AStepWaitingForAnActionGoesOnOnlyAtThatActionAndTheWaitEndsWithTheTutorial) {
  WriteTutorials(Tutorial(1), Step(11, 1, R"("autoNextStep": false, "actionTrigger": 245162442)") + "," +
                                  Step(12, 1, R"("autoNextStep": false, "actionTrigger": 245162442)") + "," +
                                  Step(13, 1));
  LoadCanvas();
  Manager().StartTutorial(1);
  Frame();
  TapInstruction();
  EXPECT_FALSE(Visible("Layer/Instruction")) << "hidden while waiting";
  CoreHandler::DoAction(ActionDefinition::UseCurrencyAction(1), 1);
  Frame();
  EXPECT_EQ(Current(), 11);
  CoreHandler::DoAction(ActionDefinition::CompleteQuestAction(4), 1);
  Frame();
  EXPECT_EQ(Current(), 12);

  TapTarget();  // 12 closes and waits
  // The tutorial ends while step 12 is still waiting. The same action that advanced step 11 must
  // now have no effect, so ending has to drop the pending wait as well.
  Manager().EndTutorial(false);
  CoreHandler::DoAction(ActionDefinition::CompleteQuestAction(4), 1);
  Frame();
  EXPECT_FALSE(Manager().IsTutorialPlaying()) << "nothing was listening any more";
}

// With no actionTrigger, a closed step ignores game actions and waits for ProcessNextStep. That
// call carries a tutorial id and counts only if it names the running tutorial. Step 12 keeps the
// default and is the last one, so tapping its target ends the tutorial without another call.
TEST_F(TutorialManagerTest, AStepWithoutAnActionWaitsForAnOutsideCall) {
  WriteTutorials(Tutorial(1), Step(11, 1, R"("autoNextStep": false)") + "," + Step(12, 1));
  LoadCanvas();
  Manager().StartTutorial(1);
  Frame();
  TapInstruction();
  CoreHandler::DoAction(ActionDefinition::CompleteQuestAction(4), 1);
  Frame();
  EXPECT_EQ(Current(), 11);
  Manager().ProcessNextStep(2);
  EXPECT_EQ(Current(), 11) << "another tutorial's call";
  Manager().ProcessNextStep(1);
  Frame();
  EXPECT_EQ(Current(), 12);
  TapTarget();
  EXPECT_FALSE(Manager().IsTutorialPlaying());
}

// Both tutorials are skipped, the first by its button and the second by a direct call. With
// resetOnSkip the tutorial is neither marked played nor announced as completed, so it can still be
// offered. Without it, a skip counts as completed in both respects. The reported events are the
// same either way and include no tutorial_complete.
TEST_F(TutorialManagerTest, SkippingMarksPlayedUnlessTheTutorialResetsOnSkip) {
  WriteTutorials(Tutorial(1, R"("allowSkip": true, "resetOnSkip": true)") + "," + Tutorial(2, R"("allowSkip": true)"),
                 Step(11, 1) + "," + Step(21, 2));
  LoadCanvas();
  Completions();
  Manager().StartTutorial(1);
  Frame();
  EXPECT_TRUE(Visible("Layer/Skip"));
  Tap({670, 1254});
  EXPECT_FALSE(Manager().IsTutorialPlaying());
  EXPECT_FALSE(Progress()->IsTutorialPlayed(1));
  EXPECT_TRUE(Completions().empty());

  Manager().StartTutorial(2);
  Frame();
  Manager().SkipTutorial();
  EXPECT_TRUE(Progress()->IsTutorialPlayed(2));
  EXPECT_EQ(Completions(), (Ids{2}));
  EXPECT_FALSE(Visible("Layer/Skip"));
  EXPECT_EQ(TutorialEvents(), (Names{"tutorial_begin", "tutorial_skip", "tutorial_begin", "tutorial_skip"}));
}

// Two steps give two tutorial_step events between one begin and one complete.
TEST_F(TutorialManagerTest, ARunToTheEndReportsEachStepAndCompletesOnce) {
  WriteTutorials(Tutorial(1), Step(11, 1) + "," + Step(12, 1));
  LoadCanvas();
  std::vector<std::string> heard;
  // The end event is raised while the manager still counts the tutorial as playing, hence the word
  // "running" in the expected text. A listener must not take the manager to be idle yet.
  Manager().OnTutorialEnd.Add([&](const auto& ended) {
    heard.push_back("end " + ended->name + (Manager().IsTutorialPlaying() ? " running" : ""));
  });
  Completions();
  Manager().StartTutorial(1);
  Frame();
  TapInstruction();
  TapTarget();
  EXPECT_FALSE(Manager().IsTutorialPlaying());
  EXPECT_TRUE(Progress()->IsTutorialPlayed(1));
  EXPECT_EQ(heard, (Names{"end T1 running"}));
  EXPECT_EQ(Completions(), (Ids{1}));
  EXPECT_EQ(TutorialEvents(), (Names{"tutorial_begin", "tutorial_step", "tutorial_step", "tutorial_complete"}));
  EXPECT_FALSE(Visible("Layer/Instruction"));
  EXPECT_TRUE(Visible("Layer")) << "the layer stays, its widgets hidden";
}

// Without force the player may tap anything. A tap on the focused button goes from 12 to 22, while
// a tap on another button ends the tutorial and marks it as played, although 32 was never reached.
TEST_F(TutorialManagerTest, InANonForcedTutorialTheFocusedButtonAdvancesAndAnyOtherEndsItAsCompleted) {
  WriteTutorials(Tutorial(1, R"("nonForce": true)"), Step(12, 1) + "," + Step(22, 1) + "," + Step(32, 1));
  LoadCanvas();
  Completions();
  Manager().StartTutorial(1);
  Frame();
  EXPECT_FALSE(Visible("Layer/Overlay")) << "no shade holds the player";
  TapTarget();
  EXPECT_EQ(Current(), 22);
  TapOther();
  EXPECT_FALSE(Manager().IsTutorialPlaying());
  EXPECT_TRUE(Progress()->IsTutorialPlayed(1));
  EXPECT_EQ(Completions(), (Ids{1}));
  TapOther();
  // The list still holds a single id, so the second tap on the other button did not complete the
  // tutorial again.
  EXPECT_EQ(Completions(), (Ids{1})) << "the buttons' listeners went with it";
}

// The tap closes step 11 about halfway through its one-second timer, and the 60 frames that follow
// carry on past the moment it was due. If the timer closed whatever step is current, it would
// close 13, the last one, and end the tutorial.
TEST_F(TutorialManagerTest, ALateAutomaticCloseOfAStepClosedByTapIsDropped) {
  WriteTutorials(Tutorial(1), Step(11, 1, R"("autoCloseStep": true, "closeAfterSeconds": 1)") + "," + Step(13, 1));
  LoadCanvas();
  Manager().StartTutorial(1);
  Frame(30);
  TapInstruction();
  EXPECT_EQ(Current(), 13);
  Frame(60);
  EXPECT_EQ(Current(), 13);
  EXPECT_TRUE(Manager().IsTutorialPlaying());
}

// With the time scale at 0 scaled time stands still, so only a timer on real time can close the
// step within these 62 frames.
TEST_F(TutorialManagerTest, AnAutomaticCloseRunsOnRealTime) {
  WriteTutorials(Tutorial(1), Step(11, 1, R"("autoCloseStep": true, "closeAfterSeconds": 1)") + "," + Step(13, 1));
  LoadCanvas();
  engine::time::SetScale(0);
  Manager().StartTutorial(1);
  Frame(62);
  EXPECT_EQ(Current(), 13);
  // The scale is global, so it goes back to 1 for the tests that run after this one.
  engine::time::SetScale(1);
}

// Closing is driven by the dialog being hidden, whatever hid it. The player's tap on Ok ends step
// 11, and the one-second timer ends step 12, and with it the tutorial. The title has the look of a
// text key and must still appear unchanged.
TEST_F(TutorialManagerTest, ADialogStepShowsItsTextsAsWrittenAndClosesWhenTheDialogHides) {
  WriteTutorials(Tutorial(1),
                 Step(11, 1, R"("dialogTitle": "TXT_FREE", "dialogContent": "Hello")") + "," +
                     Step(12, 1, R"("dialogContent": "Bye", "autoCloseStep": true, "closeAfterSeconds": 1)"));
  LoadCanvas();
  Manager().StartTutorial(1);
  Frame();
  EXPECT_TRUE(Visible("Layer/Dialog"));
  EXPECT_EQ(Find("Layer/Dialog/Title").GetComponent<engine::Text>()->GetText(), "TXT_FREE");
  EXPECT_EQ(Find("Layer/Dialog/Body").GetComponent<engine::Text>()->GetText(), "Hello");
  Tap({375, 567});  // Ok
  EXPECT_EQ(Current(), 12);
  Frame(62);
  EXPECT_FALSE(Manager().IsTutorialPlaying());
  EXPECT_FALSE(Visible("Layer/Dialog"));
}

// Each of these calls has to check for itself that a tutorial is running. None may show the layer,
// keep a button, report an event or mark the tutorial as played.
TEST_F(TutorialManagerTest, WithNoTutorialRunningClosingFocusingAndClickingDoNothing) {
  WriteTutorials(Tutorial(1), Step(11, 1));
  LoadCanvas();
  Manager().CloseStep();
  Manager().DoNext();
  Manager().FocusToPosition({300, 300}, {100, 100});
  Manager().FocusToTarget(*Find("Target").GetComponent<engine::RectTransform>());
  Manager().SkipTutorial();
  Manager().EndTutorial(false);
  Frame();
  EXPECT_FALSE(Visible("Layer"));
  EXPECT_FALSE(Manager().focusedButton);
  EXPECT_TRUE(TutorialEvents().empty());
  EXPECT_FALSE(Progress()->IsTutorialPlayed(1));
}

// A running step can be pointed at something new from outside. A bare point has no button, so none
// is kept, and the hole takes exactly the given centre and size.
TEST_F(TutorialManagerTest, FocusingByLevelPlayTakesTheTargetsButtonOrAScreenPoint) {
  WriteTutorials(Tutorial(1), Step(11, 1, R"("autoNextStep": false)") + "," + Step(13, 1));
  LoadCanvas();
  Manager().StartTutorial(1);
  Frame();
  Manager().FocusToPosition({550, 300}, {100, 60});
  Frame();
  EXPECT_FALSE(Manager().focusedButton);
  auto* hole = Find("Layer/Focus").GetComponent<engine::RectTransform>();
  ExpectNear(hole->WorldRect().Center(), {550, 300});
  ExpectNear(hole->Size(), {100, 60});
  ExpectNear(Find("Layer/Hand").GetComponent<engine::RectTransform>()->WorldRect().Center(), {550, 300});

  Manager().FocusToTarget(*Find("Target").GetComponent<engine::RectTransform>());
  Frame();
  ExpectNear(hole->WorldRect().Center(), {200, 300});
  // The target measures 200 by 100, and the margin adds 20 in each direction.
  ExpectNear(hole->Size(), {220, 120});  // the focus widget's own margin
  // The target was not the element of step 11, but focusing it made its button close the step.
  // Since autoNextStep is false, the tutorial keeps playing and waits.
  TapTarget();
  EXPECT_FALSE(Manager().focusedButton) << "the target's button closed the step";
  EXPECT_FALSE(Visible("Layer/Instruction")) << "and the tutorial waits for the next";
  EXPECT_TRUE(Manager().IsPlaying(1));
}

// The hand stores its drag in coordinates measured from the middle of the 750 by 1334 screen. So x
// 100 becomes 100 - 375 = -275, x 300 becomes -75, and y 200 becomes 200 - 667 = -467.
TEST_F(TutorialManagerTest, ADragHintRunsBetweenScreenPointsAndMayStopTheInstructionsTaps) {
  WriteTutorials(Tutorial(1), Step(11, 1) + "," + Step(13, 1));
  LoadCanvas();
  Manager().StartTutorial(1);
  Frame();
  EXPECT_TRUE(Manager().IsPlayingStep(1, 11));
  EXPECT_FALSE(Manager().IsPlayingStep(2, 11));
  Manager().ShowInstructionTapToContinue(false);
  EXPECT_FALSE(Visible("Layer/Instruction/Box/Continue"));
  Manager().PlayHandDrag({100, 200}, {300, 200}, 0.5f, false);
  auto& hand = *Find("Layer/Hand").GetComponent<orvix::UITutorialHand>();
  ExpectNear(hand.dragFrom, {-275, -467});
  ExpectNear(hand.dragTo, {-75, -467});
  EXPECT_TRUE(Visible("Layer/Hand"));
  TapInstruction();
  EXPECT_EQ(Current(), 11) << "the instruction takes no taps during the drag";
}

// The target is inactive when step 12 begins, so the step is entered without a focus. Switching
// the target on starts the half-second latelyDelay, during which touches are locked. After 10
// frames the lock is still up, and after 35 the button is focused.
TEST_F(TutorialManagerTest, AnElementEnabledDuringALateFocusStepIsFocusedAfterTheDelayWithTouchesLocked) {
  WriteTutorials(Tutorial(1),
                 Step(11, 1) + "," + Step(12, 1, R"("latelyFocus": true, "latelyDelay": 0.5)") + "," + Step(13, 1));
  LoadCanvas();
  Find("Target").SetActive(false);
  Manager().StartTutorial(1);
  Frame();
  TapInstruction();
  Frame();
  EXPECT_EQ(Current(), 12);
  EXPECT_FALSE(Visible("Layer/Focus"));
  Find("Target").SetActive(true);
  Frame(10);
  EXPECT_TRUE(Visible("Lock"));
  EXPECT_FALSE(Visible("Layer/Focus"));
  Frame(25);
  EXPECT_FALSE(Visible("Lock"));
  EXPECT_TRUE(Visible("Layer/Focus"));
  EXPECT_EQ(Manager().focusedButton, engine::Handle<engine::Button>(ButtonOf("Target")));
}

// The instruction's tap closes step 12, but autoNextStep keeps it as the current step. The current
// id therefore cannot tell an open step from a closed one, and a late element must be checked
// against more than that. Here neither the lock nor the focus may appear.
TEST_F(TutorialManagerTest, AnElementEnabledAfterItsLateFocusStepClosedIsNotFocused) {
  WriteTutorials(Tutorial(1),
                 Step(12, 1, R"("latelyFocus": true, "latelyDelay": 0.5, "autoNextStep": false)") + "," + Step(13, 1));
  LoadCanvas();
  Find("Target").SetActive(false);
  Manager().StartTutorial(1);
  Frame();
  TapInstruction();
  ASSERT_EQ(Current(), 12) << "closed, waiting for an outside call";
  Find("Target").SetActive(true);
  Frame(10);
  EXPECT_FALSE(Visible("Lock"));
  Frame(30);
  EXPECT_FALSE(Visible("Layer/Focus"));
  EXPECT_FALSE(Manager().focusedButton);
}

// Tutorial 5 has no definition in this content and is marked as played all the same. The running
// one is refused with an error and goes on undisturbed.
TEST_F(TutorialManagerTest, DroppingMarksAnotherTutorialPlayedButNotTheRunningOne) {
  WriteTutorials(Tutorial(1), Step(11, 1));
  LoadCanvas();
  Manager().StartTutorial(1);
  testing_support::ExpectLoggedError("Can not drop Tutorial while tutorial have been playing!");
  Manager().DropTutorial(1);
  Manager().DropTutorial(5);
  EXPECT_FALSE(Progress()->IsTutorialPlayed(1));
  EXPECT_TRUE(Progress()->IsTutorialPlayed(5));
  EXPECT_TRUE(Manager().IsPlaying(1));
}

// Tutorial 2 is written out by hand with just an id and a name, so it brings no widget templates.
// Both missing templates are logged, but the start goes through with the instruction widget made
// for tutorial 1. Ending a tutorial must therefore hide its widgets and not destroy them.
TEST_F(TutorialManagerTest, ATutorialWithoutTemplatesSaysSoAndKeepsTheWidgetsItHas) {
  WriteTutorials(Tutorial(1) + R"(, {"id": 2, "name": "Bare"})",
                 Step(11, 1, R"("autoNextStep": false)") + "," + Step(21, 2));
  LoadCanvas();
  Manager().StartTutorial(1);
  Frame();
  orvix::UITutorialInstruction* first = Manager().instruction.Get();
  Manager().EndTutorial(false);
  testing_support::ExpectLoggedError("Tutorial Bare isn't set default dialog");
  testing_support::ExpectLoggedError("Tutorial Bare isn't set default instruction");
  Manager().StartTutorial(2);
  Frame();
  EXPECT_EQ(Manager().instruction.Get(), first);
  EXPECT_TRUE(Visible("Layer/Instruction"));
}

}  // namespace
}  // namespace tutorial_test

namespace tutorial_test {
namespace {

// A screen switched on as a whole reaches its markers before the manager that follows them.
TEST_F(TutorialManagerTest, MarkersSwitchedOnBeforeTheirManagerRegisterWithItAndMakeNoOther) {
  // Page loads inactive with Marked listed ahead of Tutorial, so switching Page on reaches the
  // marker while the manager is not yet enabled. The marker must still find the manager in the
  // scene.
  WriteContent("scenes/page.json", R"({"objects": [{"name": "Canvas",
    "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
    "children": [{"name": "Page", "active": false, "components": [{"type": "RectTransform"}], "children": [
      {"name": "Marked", "components": [{"type": "RectTransform"}, {"type": "Button"},
                                        {"type": "UITutorialStepFocus", "tutorialStepIds": [{"stepId": 12}]}]},
      {"name": "Tutorial", "components": [{"type": "RectTransform"}, {"type": "TutorialManager"}]}]}]}]})");
  ASSERT_TRUE(engine::scene::LoadScene("page"));
  Frame();
  Find("Page").SetActive(true);
  Frame();
  auto* manager = Find("Page/Tutorial").GetComponent<orvix::TutorialManager>();
  ASSERT_EQ(manager->stepFocuses.size(), 1u);
  EXPECT_EQ(orvix::TutorialManager::Ins(), manager);
  // A manager created on demand would carry this object name. Finding none shows that the early
  // marker did not cause a second one.
  EXPECT_EQ(engine::World::Get().FindObject("(Singleton) orvix::TutorialManager"), nullptr);
}

}  // namespace
}  // namespace tutorial_test

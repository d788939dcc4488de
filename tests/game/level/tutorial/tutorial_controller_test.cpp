/*
 * Plays lessons on a level and checks how the tutorial controller ties together the timer, the
 * tile picks, the boosters and the tutorial layer. The tests start a lesson through the level or
 * by hand, act by taps, broker messages or direct calls, let frames pass, and read the outcome
 * from the manager, the player's progress and the canvas. Holding and releasing the timer is seen
 * as "Pause" and "Resume" messages; a ScopeCounter has to exist before the action whose messages
 * it counts. CheckClickOj answers true when picks are forbidden, which is easy to read the wrong
 * way round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_inspection.h"
#include "engine/surfaces/ui_events.h"
#include "framework/tutorial/widgets/ui_tutorial_hand.h"
#include "framework/tutorial/widgets/ui_tutorial_instruction.h"
#include "game/ads/change_size_for_vip.h"
#include "game/level/tutorial/level_tutorial_test.h"
#include "game/level/tutorial/tutorial_intruction_set_pos.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "logged_errors.h"

namespace tutorial_test {
namespace {

using game::ItemController;
using level_test::ScopeCounter;

// Compares whole lines, so a text that is merely part of a longer log line does not count.
int InfosOf(const std::string& line) {
  std::vector<std::string> infos = testing_support::LoggedInfos();
  return static_cast<int>(std::count(infos.begin(), infos.end(), line));
}

// Nine tiles, three of each of three kinds, as the first level has them.
const std::vector<int> kNineTiles{1, 1, 1, 2, 2, 2, 3, 3, 3};

// Eight kinds in rotation, three tiles of each: indices 0, 8 and 16 are kind 1. Tiles next to each
// other in the list differ, so picking the first few completes no match.
std::vector<int> TwentyFourTiles() {
  std::vector<int> kinds;
  for (int i = 0; i < 24; ++i) kinds.push_back(i % 8 + 1);
  return kinds;
}

class TutorialControllerTest : public LevelTutorialTest {
 protected:
  // Both points are in window pixels, and one pixel of difference is allowed on each axis.
  void ExpectHoleOn(const ItemController& item) {
    const glm::vec2 hole = HoleOnScreen();
    const glm::vec2 tile = ScreenOf(item);
    EXPECT_NEAR(hole.x, tile.x, 1.f);
    EXPECT_NEAR(hole.y, tile.y, 1.f);
  }
  // The instruction box's height on the screen, and where the level's instruction template puts it when low.
  static float InstructionY() {
    return Layer("Container/TutorialInstruction/Box").GetComponent<engine::RectTransform>()->AnchoredPosition().y;
  }
  static game::TutorialIntructionSetPos& InstructionPlacer() {
    return *Layer("Container/TutorialInstruction").GetComponent<game::TutorialIntructionSetPos>();
  }
  // Where the low box stands for a player who sees ads: it rises with the tray over the bottom banner's strip.
  static float LowWithBanner() { return InstructionPlacer().downPoint + game::ChangeSizeForVip::BannerAdsSize() / 2; }
  // Meant for a level 1 lesson that was paused before it was dropped. The pause hides the
  // container, so finding it shown proves that the drop undid the pause as well.
  void ExpectLessonDropped() {
    Frame();
    EXPECT_FALSE(Tutorials().IsTutorialPlaying());
    EXPECT_FALSE(Progress()->IsTutorialPlayed(kLevel1));
    EXPECT_EQ(Controller().tutorialMatchingCount, 0);
    EXPECT_TRUE(Controller().OnTutorialMatchClick.Empty()) << "no pick points the hand any more";
    EXPECT_TRUE(LayerShows("Container")) << "the next lesson shows";
    EXPECT_NEAR(Tutorials().hand->Owner().LocalEulerAngles().z, 0, 1e-3) << "with an upright hand";
  }
};

TEST_F(TutorialControllerTest, EachLessonLevelStartsItsTutorialWhenPlayStartsAndHoldsTheTimer) {
  struct Case {
    int level;
    int tutorial;  // 0: none
    bool downPoint;
  };
  // The last column says whether the instruction stands low, as it does for levels 1 and 2. It is
  // not read for rows without a tutorial.
  const Case cases[] = {{1, 1001, true},  {2, 1002, true},  {3, 1003, false}, {4, 0, true},
                        {5, 1005, false}, {7, 1007, false}, {8, 0, false},    {9, 1009, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    game::UserProperty::SetLevel(c.level);
    // Set by hand because this test calls the controller directly and lays no level.
    Manager().inGame = true;
    ScopeCounter pause("Pause");
    // Level 4 comes right after level 3, which left the flag false, so it must still be false
    // there although the row says true.
    const bool before = Controller().instructionDownPointY;
    Controller().StartTutorialIngame();
    Frame(2);
    if (c.tutorial == 0) {
      EXPECT_FALSE(Tutorials().IsTutorialPlaying());
      EXPECT_EQ(pause.count, 0);
      EXPECT_EQ(Controller().instructionDownPointY, before) << "a level without a lesson leaves the placement";
      continue;
    }
    EXPECT_TRUE(Tutorials().IsPlaying(c.tutorial));
    EXPECT_EQ(pause.count, 1);
    EXPECT_EQ(Controller().instructionDownPointY, c.downPoint);
    const std::string name = "Tutorial level " + std::to_string(c.level);
    EXPECT_EQ(Controller().GetTutorialName(), name);
    EXPECT_EQ(InfosOf("Start Tutorial ----- " + name + " -----"), 1);
    // Ends the lesson as skipped. It also clears the way for the next row, which expects its own
    // tutorial to be the one playing.
    Tutorials().EndTutorial(true);
    EXPECT_FALSE(Progress()->IsTutorialPlayed(c.tutorial)) << "a dropped lesson comes again";
    EXPECT_EQ(Controller().GetTutorialName(), "");
  }
}

TEST_F(TutorialControllerTest, APlayedLessonNeitherHoldsTheTimerNorStarts) {
  Progress()->OnTutorialEnd(kLevel1);
  game::UserProperty::SetLevel(1);
  Manager().inGame = true;
  ScopeCounter pause("Pause");
  Controller().StartTutorialIngame();
  // A few frames pass so that a lesson starting late would still be caught by the checks that
  // nothing happened.
  Frame(3);
  EXPECT_FALSE(Tutorials().IsTutorialPlaying());
  EXPECT_EQ(pause.count, 0);
  EXPECT_EQ(InfosOf("Start Tutorial ----- Tutorial level 1 -----"), 0);
}

TEST_F(TutorialControllerTest, TheLowBoxKeepsClearOfTheBannerWhileThePlayerSeesAdsOnly) {
  StartTutorialLevel(1, kNineTiles);
  EXPECT_FLOAT_EQ(InstructionY(), LowWithBanner());
  game::UserProperty::SetVip(1);
  // Switching the placer off and on makes it place the box again, now with the VIP state set.
  InstructionPlacer().SetEnabled(false);
  InstructionPlacer().SetEnabled(true);
  EXPECT_FLOAT_EQ(InstructionY(), InstructionPlacer().downPoint) << "without ads there is no strip to keep clear of";
}

TEST_F(TutorialControllerTest, TheFirstLessonPointsAtEachNextTileThroughTheShadeUntilThePileIsEmpty) {
  // The counters and the listener are in place before the level starts, because the lesson holds
  // the timer as play begins.
  ScopeCounter pause("Pause");
  ScopeCounter resume("Resume");
  std::vector<bool> stepObjects;
  Controller().OnActiveTutorialTrigger.Add([&stepObjects](bool shown) { stepObjects.push_back(shown); });
  // The lesson points at the tiles in the order they were laid, so laid[0] to laid[2], all of kind
  // 1, make the first match.
  std::vector<ItemController*> laid = StartTutorialLevel(1, kNineTiles);
  ASSERT_TRUE(Tutorials().IsPlaying(kLevel1));
  EXPECT_EQ(Step(), 10011);
  EXPECT_EQ(pause.count, 1) << "the lesson holds the timer";
  EXPECT_TRUE(Manager().inGame) << "while the pile stays in play";
  EXPECT_TRUE(LayerShows("Container/Shade"));
  EXPECT_TRUE(LayerShows("Container/Hand"));
  EXPECT_FLOAT_EQ(InstructionY(), LowWithBanner()) << "the picking lessons talk from low down";
  ExpectHoleOn(*laid[0]);

  // This tile lies outside the hole, which is on laid[0].
  Tap(ScreenOf(*laid[4]));
  Settle(0.5f);
  EXPECT_FALSE(laid[4]->inBox) << "the shade keeps the finger off a tile outside the hole";

  Tap(HoleOnScreen());
  // The hole zooms in once more, from the whole screen, catching touches on the way.
  Settle(0.8f);
  EXPECT_TRUE(laid[0]->inBox);
  EXPECT_EQ(Step(), 10012) << "the first pick moves the lesson on";
  // The event is raised with true on the way into the second step and with false on the way into
  // the third, so the list grows to {true, false} by the first match.
  EXPECT_EQ(stepObjects, std::vector<bool>{true});
  ExpectHoleOn(*laid[1]);
  Tap(HoleOnScreen());
  Settle(0.5f);
  ExpectHoleOn(*laid[2]);
  EXPECT_EQ(Step(), 10012);
  Tap(HoleOnScreen());
  Settle(2);
  EXPECT_EQ(Step(), 10013) << "the first match moves it on again";
  EXPECT_EQ((std::vector<bool>{true, false}), stepObjects);
  EXPECT_EQ(resume.count, 1) << "and lets the timer go on";
  ExpectHoleOn(*laid[3]);

  for (std::size_t next = 3; next < laid.size(); ++next) {
    SCOPED_TRACE(next);
    ExpectHoleOn(*laid[next]);
    Tap(HoleOnScreen());
    Settle(0.5f);
    // A pick that completes a triple may have had its tile cleared already, so an inactive tile
    // counts as taken just like one in the tray.
    EXPECT_TRUE(laid[next]->inBox || !laid[next]->Owner().ActiveSelf());
  }
  Settle(1);
  EXPECT_FALSE(Tutorials().IsTutorialPlaying()) << "the last pick closes the lesson";
  EXPECT_TRUE(Progress()->IsTutorialPlayed(kLevel1));
  EXPECT_EQ(Controller().tutorialMatchingCount, 0);
  EXPECT_EQ(InfosOf("Close Tutorial"), 1);
  EXPECT_FALSE(LayerShows("Container/Shade"));
}

TEST_F(TutorialControllerTest, TheThrowOutLessonKeepsThePileAndClosesOnTheBoosterBeforeItActs) {
  // One throw-out is put in stock before the level starts, for the tap further down to spend.
  game::ThrowOut::SetValue(1);
  std::vector<ItemController*> laid = StartTutorialLevel(3, TwentyFourTiles());
  ASSERT_TRUE(Tutorials().IsPlaying(kLevel3));
  ASSERT_EQ(Manager().itemBox.size(), 3u) << "the lesson starts on a tray of three";
  EXPECT_FLOAT_EQ(InstructionY(), InstructionPlacer().upPoint) << "the booster lessons talk from up high";
  // True here means that the pile refuses picks.
  EXPECT_TRUE(Controller().CheckClickOj());
  ScopeCounter resume("Resume");
  std::size_t trayWhenClosing = 0;
  // Notes the tray's size at the moment the step closes. After the tap the tray is empty either
  // way, so the order of closing and throwing out can be seen only from inside the event.
  Controller().OnCloseStep.Add([this, &trayWhenClosing] { trayWhenClosing = Manager().itemBox.size(); });

  engine::SceneObject& throwOut = testing_support::Find("Canvas/InGameView/BottomFrame/ThrowOut/Unlock/Button");
  ASSERT_EQ(Tutorials().focusedButton.Get(), throwOut.GetComponent<engine::Button>()) << "the hand is on throw-out";
  const engine::CanvasRect finger = Layer("Container/Hand/Finger").GetComponent<engine::RectTransform>()->WorldRect();
  const engine::CanvasRect screen = testing_support::Find("Canvas").GetComponent<engine::RectTransform>()->WorldRect();
  // The finger's lower edge may not fall below the canvas's lower edge.
  EXPECT_GE(finger.min.y, screen.min.y) << "the booster at the screen's foot is pointed at from above, not cut off";
  glm::vec2 button{0};
  // Fills in the point to tap and reports whether there is one; without the assert a failed search
  // would go on to tap at {0, 0}.
  ASSERT_TRUE(engine::TapPointOf(throwOut, button));
  Tap(button);
  Settle(1);
  EXPECT_EQ(trayWhenClosing, 3u) << "the step closes before the tray is thrown out";
  EXPECT_TRUE(Manager().itemBox.empty());
  EXPECT_EQ(game::UserProperty::IsTutorial3().AsInt(), 1);
  EXPECT_FALSE(Tutorials().IsTutorialPlaying());
  EXPECT_TRUE(Progress()->IsTutorialPlayed(kLevel3));
  EXPECT_EQ(resume.count, 1) << "the timer goes on";
  EXPECT_NEAR(Tutorials().hand->Owner().LocalEulerAngles().z, 0, 1e-3) << "and the hand is upright again";
  EXPECT_FALSE(Controller().CheckClickOj());
  Settle(2);
  Tap(ScreenOf(*laid[0]));
  EXPECT_EQ(Manager().itemBox.size(), 1u) << "and the pile takes picks again";
}

TEST_F(TutorialControllerTest, OnlyThePickingLessonsLetTheFingerTakeTiles) {
  std::vector<ItemController*> laid = StartTutorialLevel(4, TwentyFourTiles());
  struct Case {
    const char* tutorial;
    bool forbids;
  };
  const Case cases[] = {{nullptr, false},
                        {"Tutorial level 1", false},
                        {"Tutorial level 2", false},
                        {"Tutorial level 3", true},
                        {"Tutorial start", true}};
  // Every case taps a fresh tile, since one taken earlier is no longer on the pile. The first
  // three cases take kinds 1, 2 and 3, which do not match, so each stays in the tray for its
  // check.
  std::size_t next = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorial ? c.tutorial : "none");
    // Puts a bare tutorial with just a name on the manager, without starting it. The answer must
    // therefore come from the name, and no name at all leaves picking free.
    Tutorials().tutorial = c.tutorial ? std::make_shared<orvix::TutorialDetail>(c.tutorial) : nullptr;
    EXPECT_EQ(Controller().CheckClickOj(), c.forbids);
    // No shade lies over the pile: only the controller's word keeps the finger off.
    ItemController& item = *laid[next++];
    Tap(ScreenOf(item));
    EXPECT_EQ(item.inBox, !c.forbids);
  }
  Tutorials().tutorial = nullptr;
}

TEST_F(TutorialControllerTest, AStepClosedByTheNextPickClosesOnceForTwoPicks) {
  // Three plain steps replace the shipped lessons. The tutorial borrows the name "Tutorial level
  // 2" because picks are allowed under it, and the steps show no overlay, so taps reach any tile.
  WriteContent("GameAssets/TutorialAsset.json", R"({
    "tutorials": [{"id": 7001, "name": "Tutorial level 2", "defaultDialog": "tutorial/dialog",
                   "defaultInstruction": "tutorial/level_instruction"}],
    "steps": [{"id": 7101, "tutorialId": 7001, "instruction": "One", "showOverlay": false},
              {"id": 7102, "tutorialId": 7001, "instruction": "Two", "showOverlay": false},
              {"id": 7103, "tutorialId": 7001, "instruction": "Three", "showOverlay": false}]})");
  std::vector<ItemController*> laid = StartTutorialLevel(4, TwentyFourTiles());
  Tutorials().StartTutorial(7001);
  Frame(2);
  ASSERT_EQ(Step(), 7101);
  Controller().AddCloseStep();
  // Asked for twice on purpose. Were each request kept for a pick of its own, the first pick would
  // lead from 7101 to 7102 and the second on to 7103; instead the first pick uses up both.
  Controller().AddCloseStep();
  Tap(ScreenOf(*laid[0]));
  Frame();
  EXPECT_EQ(Step(), 7102);
  Tap(ScreenOf(*laid[1]));
  Frame();
  EXPECT_TRUE(laid[1]->inBox);
  EXPECT_EQ(Step(), 7102) << "the second pick leaves the next step alone";
}

TEST_F(TutorialControllerTest, APauseHidesTheLessonAndTheResumeBringsItBackWhole) {
  // A shorter wait than the default second, so that the instruction is still being typed when the
  // pause comes.
  StartTutorialLevel(1, kNineTiles, 0.4f);
  orvix::UITutorialInstruction& instruction = *Tutorials().instruction;
  ASSERT_TRUE(instruction.Writing()) << "the pause comes while the instruction types";
  orvix::UITutorialHand& hand = *Tutorials().hand;
  Manager().Pause();
  EXPECT_FALSE(LayerShows("Container"));
  Frame(10);
  // The flag is cleared by hand while paused, so finding it true afterwards shows that the resume
  // set it and not that it merely survived.
  hand.animator->SetBool(hand.touchBoolKey, false);
  Manager().Resume();
  EXPECT_TRUE(LayerShows("Container"));
  EXPECT_TRUE(LayerShows("Container/Hand"));
  EXPECT_TRUE(hand.animator->GetBool(hand.touchBoolKey)) << "the hand taps again";
  // The resume does not pick the typing up where it stopped: the text stands complete at once.
  EXPECT_FALSE(instruction.Writing());
  EXPECT_EQ(instruction.instructionText->GetText(), "TXT_TUT_LEVEL1_PICK")
      << "the whole term, as no language is loaded";
  // Without a running tutorial the pause leaves the layer alone.
  Tutorials().EndTutorial(true);
  Manager().Pause();
  EXPECT_TRUE(LayerShows("Container"));
}

TEST_F(TutorialControllerTest, TheTimerGoesOnOnlyForALevelInPlay) {
  for (bool inGame : {true, false}) {
    SCOPED_TRACE(inGame);
    Manager().inGame = inGame;
    // Made anew on each pass, so the count starts from 0 for both states.
    ScopeCounter resume("Resume");
    Controller().ClickOnRemuseGame();
    EXPECT_EQ(resume.count, inGame ? 1 : 0);
  }
}

TEST_F(TutorialControllerTest, ALessonLeftUnfinishedIsDroppedUnplayedWhenTheLevelIsEnteredAgain) {
  StartTutorialLevel(1, kNineTiles);
  // Hides the layer first, which gives the drop something to restore.
  Manager().Pause();
  game::GameBroker::Notify({"EnterLevel"});
  ExpectLessonDropped();
}

TEST_F(TutorialControllerTest, ALessonLeftUnfinishedIsDroppedUnplayedWhenThePlayerGoesHome) {
  StartTutorialLevel(1, kNineTiles);
  // Turns the hand over, so the upright hand checked at the end has to come from the drop itself.
  Controller().SetUIHandRotate(180);
  Manager().Pause();
  // Going home arrives as a UI event, whereas entering a level again comes through the game
  // broker; the controller has to answer both.
  engine::UIEvents::Send("BackToMain");
  ExpectLessonDropped();
}

TEST_F(TutorialControllerTest, TheHandMovesUpAndTurnsAsAStepAsks) {
  orvix::UITutorialHand& hand = *Tutorials().hand;
  hand.Rect()->SetAnchoredPosition({10, 20});
  // The argument is added to the hand's height and leaves x alone: 20 + 30 = 50. Calling it twice
  // would therefore move the hand twice.
  Controller().SetUIHandPos(30);
  EXPECT_EQ(hand.Rect()->AnchoredPosition(), glm::vec2(10, 50));
  // The argument is the angle about z in degrees.
  Controller().SetUIHandRotate(45);
  EXPECT_NEAR(hand.Owner().LocalEulerAngles().z, 45, 1e-3);
}

}  // namespace
}  // namespace tutorial_test

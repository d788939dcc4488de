/*
 * Plays the in-game view through level events and timed frames, then reads its labels, frames,
 * masks and star multiplier. Events enter through the game broker, and the level's start through
 * the static onStart event, which the view arms once a level is ready. A match raises the
 * multiplier and refills a bar; when the bar has drained, the multiplier falls back to 1. Most
 * timing checks rest on a 0.2 s refill followed by a drain whose length depends on the multiplier.
 */
#include "game/screens/views/in_game_view.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas_system.h"
#include "engine/core/date_time.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/hud/level_ui_test.h"
#include "game/level/hud/ui_group_button.h"
#include "game/state/user_property.h"

namespace game {
namespace {

class InGameViewTest : public testing_support::LevelUiTest {
 protected:
  // A started level: the view's start handler has run.
  void StartLevel() {
    // The level must be made ready first: the view puts its handler on onStart during that step,
    // and an earlier raise would miss it.
    EnterReadyLevel(120);
    UIGroupButton::onStart().Raise();
  }
  std::string BoostText() { return View().starBoostText->GetText(); }
  std::string StarText() { return View().starCountText->GetText(); }
  void Match() { GameBroker::Notify({"Match"}); }
};

// The stars awarded use the multiplier from before the raise: the first match gives 1, the second
// gives 2, so the total goes from 1 to 3.
TEST_F(InGameViewTest, EachMatchFliesTheCurrentMultiplierAndRaisesIt) {
  StartLevel();
  EXPECT_EQ(BoostText(), "x1");
  Match();
  EXPECT_EQ(BoostText(), "x2");
  EXPECT_EQ(View().GetNumMatch(), 1);
  Seconds(1);  // the flight has landed
  EXPECT_EQ(Level().star, 1);
  EXPECT_EQ(StarText(), "1");
  Match();
  EXPECT_EQ(BoostText(), "x3");
  EXPECT_EQ(View().GetNumMatch(), 2);
  Seconds(1);
  EXPECT_EQ(Level().star, 3);
  EXPECT_EQ(StarText(), "3");
}

TEST_F(InGameViewTest, TheStarsSetOffFromTheMatchAlsoBesideSideBars) {
  engine::CanvasSystem::Get().SetScreen({750, 1334}, {200, 0});
  Frame();
  StartLevel();
  Level().matchPosition = {300, 500, 0};
  Match();
  // The 200 passed to SetScreen must not leak into the result: the flight starts at the match's
  // own x of 300.
  EXPECT_NEAR(View().startPosition.x, 300, 0.01f);
  EXPECT_NEAR(View().startPosition.y, 500, 0.01f);
}

TEST_F(InGameViewTest, AReadyLevelSlidesItsFramesInOneAfterTheOtherAndArmsTheStartWithItsTime) {
  Level().time = 45;
  GameBroker::Notify({"EnterLevel"});
  Level().Play();
  EXPECT_FALSE(UIGroupButton::onStart().Empty());
  EXPECT_FLOAT_EQ(View().levelTime, 45);
  // The checks fall at 0.25, 0.35 and 0.65 s. The top frame has to appear between the first two
  // and the bottom frame between the last two, which pins the order as well as the delays.
  Seconds(0.25f);
  EXPECT_EQ(View().topFrame->CurrentState(), "Hidden");
  Seconds(0.1f);
  EXPECT_EQ(View().topFrame->CurrentState(), "Shown");
  EXPECT_EQ(View().bottomFrame->CurrentState(), "Hidden");
  Seconds(0.3f);
  EXPECT_EQ(View().bottomFrame->CurrentState(), "Shown");
}

TEST_F(InGameViewTest, WithBonusTimeTheTimerCountsTheBonusUpBeforeTheStartIsArmed) {
  Level().time = 45;
  Level().bonusTime = true;
  GameBroker::Notify({"EnterLevel"});
  Level().Play();
  EXPECT_TRUE(UIGroupButton::onStart().Empty());
  Seconds(0.5f);
  // Halfway through the count the label shows neither end: not the original 45 s and not the final
  // 65 s (45 plus a bonus of 20).
  EXPECT_NE(TimerText(), "00:45");
  EXPECT_NE(TimerText(), "01:05");
  Seconds(0.6f);
  EXPECT_EQ(TimerText(), "01:05");
  EXPECT_FLOAT_EQ(View().levelTime, 65);
  // An assert, because raising an event without a handler would make the countdown check below
  // pointless. After 1.1 s of play the timer has dropped from 01:05 to 01:04.
  ASSERT_FALSE(UIGroupButton::onStart().Empty());
  UIGroupButton::onStart().Raise();
  Seconds(1.1f);
  EXPECT_EQ(TimerText(), "01:04");
}

TEST_F(InGameViewTest, EnteringALevelClearsWhatTheLastOneShowed) {
  StartLevel();
  Match();
  Seconds(1);
  // Switched off by hand so that the check below proves EnterLevel turns the mask back on.
  View().interactMask->SetActive(false);
  GameBroker::Notify({"EnterLevel"});
  EXPECT_TRUE(View().interactMask->ActiveSelf());
  EXPECT_EQ(BoostText(), "x1");
  EXPECT_EQ(StarText(), "0");
  EXPECT_EQ(View().GetNumMatch(), 0);
  EXPECT_TRUE(View().preLevel);
  // An empty bar is its mask shifted left by exactly its own width.
  EXPECT_FLOAT_EQ(View().starBoostMask->AnchoredPosition().x, -View().starBoostMask->Rect().size.x);
  Frame();
  EXPECT_EQ(View().topFrame->CurrentState(), "Hidden");
}

TEST_F(InGameViewTest, AWonLevelMasksThePileAndHoldsTheTimerAndTheCombo) {
  StartLevel();
  Match();
  Seconds(0.5f);
  View().interactMask->SetActive(false);
  GameBroker::Notify({"EndGame"});
  EXPECT_TRUE(View().interactMask->ActiveSelf());
  std::string shown = TimerText();
  // Longer than the 0.2 s refill and 4 s drain together, so a drain that went on after EndGame
  // would have brought the multiplier from 2 down to 1.
  Seconds(6);
  EXPECT_EQ(TimerText(), shown);
  EXPECT_EQ(View().starBoost, 2);
}

TEST_F(InGameViewTest, QuickMatchesDrainOnceAndTheMultiplierLastsUntilTheLastDrainEnds) {
  StartLevel();
  Match();
  Seconds(0.1f);
  Match();  // while the first refill still runs
  Seconds(1.9f);
  Match();  // multiplier 4: refill 0.2 s, then a 4 s drain
  // A drain left over from the first match would end about 4.2 s after it, which is 2.2 s after
  // the third match, and the multiplier would already be 1 here. The proper end is at 4.2 s after
  // the third match, between this check and the one at 4.5 s.
  Seconds(3);
  EXPECT_EQ(View().starBoost, 4);
  Seconds(1.5f);
  EXPECT_EQ(View().starBoost, 1);
  EXPECT_EQ(BoostText(), "x1");
}

TEST_F(InGameViewTest, AMatchBeforeTheStartRefillsTheBarButLeavesTheDrainWaiting) {
  EnterReadyLevel(120);
  Match();
  // Past the 4.2 s that refill and drain would take in a started level. The multiplier stays at 2
  // until onStart is raised, and then 4.5 s cover the whole waiting drain.
  Seconds(6);
  EXPECT_EQ(View().starBoost, 2);
  UIGroupButton::onStart().Raise();
  Seconds(4.5f);
  EXPECT_EQ(View().starBoost, 1);
}

TEST_F(InGameViewTest, TheDrainBandIsChosenByTheRaisedMultiplier) {
  struct Band {
    int boost;
    float seconds;
  };
  // Both edges of the bands are listed, so an off-by-one shows up: 5 still drains in 4 s while 6
  // takes 3 s, and 99 keeps 1.5 s while 100 drops to 1 s.
  const Band bands[] = {{1, 4}, {5, 4}, {6, 3}, {10, 3}, {11, 2}, {15, 2}, {16, 1.5f}, {99, 1.5f}, {100, 1}};
  for (const Band& band : bands) EXPECT_FLOAT_EQ(View().StarBoostDuration(band.boost), band.seconds) << band.boost;
}

TEST_F(InGameViewTest, TheLabelShowsTheLevelOrThePuzzleDateInEnglish) {
  UserProperty::SetLevel(12);
  GameBroker::Notify({"EnterLevel"});
  EXPECT_EQ(View().levelText->GetText(), "Level 12");

  // The level number 12 is still set, so the date shows that puzzle mode takes precedence.
  DailyPuzzleDefine::SetDPMode(true);
  DailyPuzzleDefine::SetDay(engine::DateTime::FromCivil(2026, 3, 7, 0, 0));
  GameBroker::Notify({"EnterLevel"});
  EXPECT_EQ(View().levelText->GetText(), "Mar 07");
}

TEST_F(InGameViewTest, AContinueAfterALossRefillsTheBarWhereAPlainResumeOnlyGoesOn) {
  StartLevel();
  Match();
  Seconds(3);  // 1.2 s of the 4 s drain are left
  GameBroker::Notify({"Pause"});
  Level().continueFromLose = true;
  GameBroker::Notify({"Add Bonus Time"});
  EXPECT_FALSE(Level().continueFromLose);
  // Without the refill the remaining 1.2 s would have run out by now and the multiplier would be
  // 1.
  Seconds(2);
  EXPECT_EQ(View().starBoost, 2);  // refilled: a fresh 4 s drain

  GameBroker::Notify({"Pause"});
  GameBroker::Notify({"Resume"});
  // About 2.2 s of the refilled bar are left at the pause. A plain resume uses them up within 2.5
  // s; had it refilled the bar too, the multiplier would still be 2.
  Seconds(2.5f);
  EXPECT_EQ(View().starBoost, 1);
}

}  // namespace
}  // namespace game

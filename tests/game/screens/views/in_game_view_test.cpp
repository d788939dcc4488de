#include "game/screens/views/in_game_view.h"

#include <gtest/gtest.h>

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
    EnterReadyLevel(120);
    UIGroupButton::onStart().Raise();
  }
  std::string BoostText() { return View().starBoostText->GetText(); }
  void Match() { GameBroker::Notify({"Match"}); }
};

TEST_F(InGameViewTest, EachMatchFliesTheCurrentMultiplierAndRaisesIt) {
  StartLevel();
  EXPECT_EQ(BoostText(), "x1");
  Match();
  EXPECT_EQ(BoostText(), "x2");
  EXPECT_EQ(View().GetNumMatch(), 1);
  Seconds(0.1f);
  Match();
  EXPECT_EQ(BoostText(), "x3");
  EXPECT_EQ(View().GetNumMatch(), 2);
}

TEST_F(InGameViewTest, QuickMatchesDrainOnceAndTheMultiplierLastsUntilTheLastDrainEnds) {
  StartLevel();
  Match();
  Seconds(0.1f);
  Match();  // while the first refill still runs
  Seconds(1.9f);
  Match();  // multiplier 4: refill 0.2 s, then a 4 s drain
  Seconds(3);
  EXPECT_EQ(View().starBoost, 4);
  Seconds(1.5f);
  EXPECT_EQ(View().starBoost, 1);
  EXPECT_EQ(BoostText(), "x1");
}

TEST_F(InGameViewTest, AMatchBeforeTheStartRefillsTheBarButLeavesTheDrainWaiting) {
  EnterReadyLevel(120);
  Match();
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
  const Band bands[] = {{1, 4}, {5, 4}, {6, 3}, {10, 3}, {11, 2}, {15, 2}, {16, 1.5f}, {99, 1.5f}, {100, 1}};
  for (const Band& band : bands) EXPECT_FLOAT_EQ(View().StarBoostDuration(band.boost), band.seconds) << band.boost;
}

TEST_F(InGameViewTest, TheLabelShowsTheLevelOrThePuzzleDateInEnglish) {
  UserProperty::SetLevel(12);
  GameBroker::Notify({"EnterLevel"});
  EXPECT_EQ(View().levelText->GetText(), "Level 12");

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
  Seconds(2);
  EXPECT_EQ(View().starBoost, 2);  // refilled: a fresh 4 s drain

  GameBroker::Notify({"Pause"});
  GameBroker::Notify({"Resume"});
  Seconds(2.5f);
  EXPECT_EQ(View().starBoost, 1);
}

}  // namespace
}  // namespace game

/*
 * Follows a level through its stages: ready, playing, paused, won, and lost by time with a
 * continue. The tests lay out a few items, bring the level into play, and then watch the manager's
 * flags, the scopes sent through the broker and the popups found in the world. Start() sets inGame
 * by hand where the player would tap, so tests of the ready state call Play alone. Animation ends
 * are played by hand too, by lowering waitForAnim.
 */
#include <gtest/gtest.h>

#include "game/level/config/daily_puzzle_define.h"
#include "game/level/play/code_utility.h"
#include "game/meta/tiles/new_content_popup.h"
#include "game/screens/popups/level_failed_popup.h"
#include "game/screens/popups/pause_popup.h"
#include "game/screens/results/level_reward_popup.h"
#include "game/state/user_property.h"
#include "level_fixture.h"

namespace {

using game::ItemController;

class FlowTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    LoadLevel(level_test::Tuning());
  }
  // The level as the start tap leaves it.
  void Start() {
    Manager().Play();
    Manager().inGame = true;
    // This frame lets the manager update once with inGame set. After it the level no longer counts
    // as ready to start.
    Frame();
  }
};

TEST_F(FlowTest, AWinEndsAtOnceButFinishesOnlyAfterTheLastStarFlightAndThenRewards) {
  auto laid = LayOut({1, 1, 1});
  Start();
  level_test::ScopeCounter ended("EndGame");
  level_test::ScopeCounter finished("EndGameAndAnim");
  for (ItemController* item : laid) item->OnPointerClick(false);
  Frame();
  EXPECT_EQ(ended.count, 1);
  EXPECT_TRUE(Manager().endGame);
  EXPECT_FALSE(Manager().inGame);
  Settle(2);
  EXPECT_EQ(finished.count, 0) << "a star flight is still in the air";
  // The arrival of the star flight is played by hand. The match had raised waitForAnim to 1, and
  // lowering it to 0 lets the next frame finish the game. The stars are set before that, so that
  // the reward can show them.
  Manager().star = 4;
  --Manager().waitForAnim;
  Frame();
  EXPECT_EQ(finished.count, 1);
  // The reward comes about 3 s after the finish: there is none at 2.9 s, and it is there at 3.1 s.
  Settle(2.9f);
  EXPECT_TRUE(engine::World::Get().FindComponents<game::LevelRewardPopup>(true).empty());
  Settle(0.2f);
  auto rewards = engine::World::Get().FindComponents<game::LevelRewardPopup>(true);
  ASSERT_EQ(rewards.size(), 1u) << "with no ad to show the reward comes at once";
  EXPECT_EQ(rewards[0]->star, 4);
}

// One way for a won level to end: what is set up before the win, and which popup has to follow it.
// Either the tiles popup or the reward is shown, not both.
struct EndCase {
  bool daily;
  bool tilesToCome;
  bool tilesPopup;  // else the reward comes at once
};

TEST_F(FlowTest, AWonNormalLevelWithATileSetToComeShowsItsProgressBeforeTheReward) {
  // The tiles popup needs a normal level and a tile set still to come. The second case takes away
  // the first condition, and the third case the second.
  const EndCase cases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
  for (const EndCase& end : cases) {
    SCOPED_TRACE(testing::Message() << "daily " << end.daily << ", tiles to come " << end.tilesToCome);
    // Each case loads the scene anew, so that popups of the case before are not counted again.
    LoadLevel(level_test::Tuning());
    auto laid = LayOut({1, 1, 1});
    Start();
    // The tuning's only tile set comes at level 1.
    game::UserProperty::SetLevel(end.tilesToCome ? 0 : 1);
    game::DailyPuzzleDefine::SetDPMode(end.daily);
    for (ItemController* item : laid) item->OnPointerClick(false);
    Frame();
    Manager().star = 2;
    --Manager().waitForAnim;
    // This covers the wait of about 3 s between the finish and the popup.
    Settle(3.2f);
    auto tiles = engine::World::Get().FindComponents<game::NewContentPopup>(true);
    auto rewards = engine::World::Get().FindComponents<game::LevelRewardPopup>(true);
    EXPECT_EQ(tiles.size(), end.tilesPopup ? 1u : 0u);
    EXPECT_EQ(rewards.size(), end.tilesPopup ? 0u : 1u);
    if (!tiles.empty()) EXPECT_EQ(tiles[0]->newContentType, game::NewContentType::NewTilesProgress);
    // The mode is put back inside the loop, so the next case loads its level in normal mode.
    game::DailyPuzzleDefine::SetDPMode(false);
  }
}

TEST_F(FlowTest, ResumeStartsNothingBeforeTheStartTapAndNothingAfterAWin) {
  auto laid = LayOut({1, 1, 1, 2, 2, 2});
  Manager().Play();
  EXPECT_TRUE(Manager().ReadyToStart());
  Manager().Pause();
  // inGame is false in the ready state, during a pause and after a win alike, so that flag alone
  // cannot tell Resume whether there is play to go on with. The three calls in this test go
  // through these states in turn, and only the one after a real pause may start play and send its
  // scope.
  Manager().Resume();
  EXPECT_FALSE(Manager().inGame) << "the level still waits for its start tap";

  Manager().inGame = true;
  Frame();
  EXPECT_FALSE(Manager().ReadyToStart());
  level_test::ScopeCounter resumed("Resume");
  Manager().Pause();
  Manager().Resume();
  EXPECT_TRUE(Manager().inGame);
  EXPECT_EQ(resumed.count, 1);

  for (ItemController* item : laid) item->OnPointerClick(false);
  Frame();
  ASSERT_TRUE(Manager().endGame);
  Manager().Resume();
  EXPECT_FALSE(Manager().inGame) << "a won level does not play on";
  EXPECT_EQ(resumed.count, 1);
}

TEST_F(FlowTest, APauseStopsPlayClearsTheHighlightAndTellsTheHub) {
  auto laid = LayOut({1, 2, 3});
  Start();
  laid[1]->OnClickItem(true);
  level_test::ScopeCounter paused("Pause");
  Manager().Pause();
  EXPECT_FALSE(Manager().inGame);
  EXPECT_EQ(paused.count, 1);
  // The outline is given 0.2 s to go out before it is checked.
  Settle(0.2f);
  EXPECT_FALSE(laid[1]->Outline());
}

TEST_F(FlowTest, TimeUpAndItsContinue) {
  LayOut({1, 2, 3});
  Start();
  level_test::ScopeCounter bonus("Add Bonus Time");
  level_test::ScopeCounter resumed("Resume");
  Manager().TimeUp();
  EXPECT_FALSE(Manager().inGame);
  const auto* failed = engine::World::Get().FindComponent<game::LevelFailedPopup>();
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->loseType, game::LevelLoseType::TimeUp);
  // The continue puts the level back into play by itself and sends its own scope instead of
  // Resume, so listeners to Resume hear nothing of it.
  Manager().AddBonusTime();
  EXPECT_TRUE(Manager().inGame);
  EXPECT_TRUE(Manager().continueFromLose);
  EXPECT_EQ(bonus.count, 1);
  EXPECT_EQ(resumed.count, 0) << "the bonus time alone restarts the timer";
}

TEST_F(FlowTest, GoingToTheBackgroundPausesOnlyWhilePlayingAndNotForAnAnnouncedAd) {
  LayOut({1, 2, 3});
  Manager().Play();
  Manager().OnAppPause(true);
  EXPECT_EQ(engine::World::Get().FindComponent<game::PausePopup>(), nullptr) << "nothing to pause while ready";
  Manager().inGame = true;
  // The flag covers a single pause. The first call clears it and shows nothing, and the second,
  // with the flag gone, opens the popup. If the flag stayed set, the next real pause would be
  // passed over as well.
  Manager().notShowSettingPauseApp = true;
  Manager().OnAppPause(true);
  EXPECT_FALSE(Manager().notShowSettingPauseApp) << "the ad's pause uses the flag up";
  EXPECT_EQ(engine::World::Get().FindComponent<game::PausePopup>(), nullptr);
  Manager().OnAppPause(true);
  EXPECT_NE(engine::World::Get().FindComponent<game::PausePopup>(), nullptr);
}

TEST_F(FlowTest, LoseProgressStateByTodaysLosses) {
  struct Case {
    int losses;
    game::ProgressState state;
  };
  // The counts 3 and 4 stand on the two sides of a step: the third loss still gives MAX_ADS, and
  // the fourth gives THRESHOLD.
  for (const Case& c : {Case{0, game::ProgressState::NORMAL}, Case{3, game::ProgressState::MAX_ADS},
                        Case{4, game::ProgressState::THRESHOLD}}) {
    game::UserProperty::SetUserContLose(c.losses);
    EXPECT_EQ(game::CodeUtility::GetCurrentLoseProgressState(), c.state) << c.losses;
  }
}

}  // namespace

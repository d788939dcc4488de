/*
 * Covers several small state helpers that share little but the fixture: the raycast mask,
 * analytics by play mode, reward objects, and saved timers. Most are static calls, and the results
 * are read back from the scene, the recorded analytics events or the save data after a restart.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/date_time.h"
#include "engine/scene/world.h"
#include "framework/data/rewards/reward_records.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/state/grow_time_handler.h"
#include "game/state/mask_raycast_handler.h"
#include "game/state/reward_helper.h"
#include "game/state/state_fixture.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"
#include "game/state/user_tracking_controller.h"

namespace game {
namespace {

using SmallComponentsTest = state_test::StateTest;

TEST_F(SmallComponentsTest, TheFirstMaskStaysTheOneThatIsShown) {
  auto makeMask = [](const char* name) -> engine::SceneObject& {
    engine::SceneObject& image = engine::World::Get().CreateObject(name);
    // The handler lives on an object of its own, so hiding the image does not deactivate the
    // handler along with it.
    auto& handler = engine::World::Get().CreateObject("Handler").AddComponent<MaskRaycastHandler>();
    image.AddComponent<engine::RectTransform>();
    handler.maskRaycastImg = engine::Handle<engine::Image>(image.AddComponent<engine::Image>());
    return image;
  };
  engine::SceneObject& first = makeMask("First");
  engine::SceneObject& second = makeMask("Second");

  // The static call names no handler. Two are present, and the one created first must answer while
  // the second image stays active.
  MaskRaycastHandler::SetMask(false);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_TRUE(second.ActiveSelf());
  MaskRaycastHandler::SetMask(true);
  EXPECT_TRUE(first.ActiveSelf());
}

TEST_F(SmallComponentsTest, LevelAnalyticsByModeReportTheOverrideOrTheModesOwnLevel) {
  UserProperty::SetLevel(9);
  DailyPuzzleDefine::SetDay(engine::DateTime::FromCivil(2026, 3, 17));

  // A level of 0 means no override: puzzle mode then reports the day of the month, 17, and normal
  // mode the player's level, 9. A non-zero argument such as 12 is reported as it is.
  UserTrackingController::UserTrackingFail(PlayMode::DailyPuzzle, 0);
  UserTrackingController::UserTrackingFail(PlayMode::Normal, 12);
  UserTrackingController::UserTrackingFail(PlayMode::Normal, 0);
  UserTrackingController::UserTrackingWin(PlayMode::Normal, 0);
  UserTrackingController::UserTrackingPlay(PlayMode::DailyPuzzle, 0);
  UserTrackingController::UserTrackingRestart(PlayMode::Normal, 4);

  auto fails = Sent("level_fail");
  // Asserted because the indexes below rely on it. Events come oldest first, so fails[0] to
  // fails[2] follow the order of the three calls above.
  ASSERT_EQ(fails.size(), 3u);
  EXPECT_EQ(IntOf(*fails[0], "level"), 17);
  EXPECT_EQ(TextOf(*fails[0], "level_mode"), "DailyPuzzle");
  EXPECT_EQ(IntOf(*fails[1], "level"), 12);
  EXPECT_EQ(IntOf(*fails[2], "level"), 9);
  EXPECT_EQ(TextOf(*fails[2], "level_mode"), "Normal");
  EXPECT_EQ(IntOf(*fails[2], "attempt_num"), 0);
  ASSERT_EQ(Sent("level_end").size(), 1u);
  // The win reports an attempt number of 1, while the last fail and the start report 0.
  EXPECT_EQ(IntOf(*Sent("level_end")[0], "attempt_num"), 1);
  ASSERT_EQ(Sent("level_start").size(), 1u);
  EXPECT_EQ(IntOf(*Sent("level_start")[0], "level"), 17);
  EXPECT_EQ(TextOf(*Sent("level_start")[0], "level_mode"), "DailyPuzzle");
  EXPECT_EQ(IntOf(*Sent("level_start")[0], "attempt_num"), 0);
  ASSERT_EQ(Sent("level_restart").size(), 1u);
  EXPECT_EQ(IntOf(*Sent("level_restart")[0], "level"), 4);
  EXPECT_EQ(TextOf(*Sent("level_restart")[0], "level_mode"), "Normal");
}

TEST_F(SmallComponentsTest, ChangeDataSetsTheAmountOfEachRewardKind) {
  orvix::RewardObject coins = RewardHelper::CreateRewardObject(1001);
  RewardHelper::ChangeData(coins, 40, engine::SpriteName{"icons/coin_big"});
  EXPECT_EQ(coins.currency->contentId, 1001);
  // A currency's amount is a range, so a fixed 40 is written as a range from 40 to 40.
  EXPECT_EQ(coins.currency->amount, orvix::Range::By(40, 40));
  EXPECT_EQ(coins.currency->icon.name, "icons/coin_big");

  orvix::RewardObject stat(std::make_shared<orvix::StatReward>());
  RewardHelper::ChangeData(stat, 2);
  // For a stat the number goes into value, and its amount range stays at 1 to 1.
  EXPECT_EQ(stat.stat->value, 2);
  EXPECT_EQ(stat.stat->amount, orvix::Range::By(1, 1));

  orvix::RewardObject none;
  // An empty reward has nothing to change; comparing addresses shows that the call hands back the
  // same object and not a copy.
  EXPECT_EQ(&RewardHelper::ChangeData(none, 5), &none);

  auto detail = RewardHelper::CreateNewRewardDetail(std::vector<orvix::RewardObject>{coins, stat, none});
  // The full list keeps the empty reward as a third entry, while the lists by kind hold one
  // currency and one stat.
  EXPECT_EQ(detail->Rewards().size(), 3u);
  EXPECT_EQ(detail->currencies.size(), 1u);
  EXPECT_EQ(detail->stats.size(), 1u);
}

TEST_F(SmallComponentsTest, ARestartedDeadlineIsSavedWithTheRecordAtOnce) {
  UserSaveData& record = *UserSaveData::Ins();
  // The by-day deadline falls on a midnight, as checked below, whereas the by-second one lies 90 s
  // from the moment of the call.
  GrowTimeHandler::UpdateTimeByDay(*record.coinAdsRewardTime, 10, 1);
  GrowTimeHandler::UpdateTimeBySecond(*record.luckyBoxTime, 15, 90);
  EXPECT_EQ(GrowTimeHandler::TimerKey(11), "kTime11");

  // No save is called before this, so deadlines that survive the restart must have been written by
  // the update calls themselves.
  RestartGame();
  EXPECT_EQ(UserSaveData::Ins()->coinAdsRewardTime->LocalTime(), engine::DateTime::FromCivil(2026, 3, 3));
  EXPECT_NEAR(UserSaveData::Ins()->luckyBoxTime->DiffSeconds(), 90, 0.01);
}

}  // namespace
}  // namespace game

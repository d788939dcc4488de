/*
 * Rewards wait as pending profile stats until a pass moves them into the real currencies. An
 * animated pass takes one kind at a time with a delay between, keeps the raycast mask up and ends
 * with onAnimDone; a pass without animation tells the collecting manager which gains not to show.
 * A pass starts by a direct call, by an armed action, or when the save record loads while a
 * collector exists. The moves happen over frames, so each test advances time before it looks at a
 * balance.
 */
#include "game/state/userdata_update_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"
#include "framework/panels/collect/collecting_manager.h"
#include "game/state/currency_facade.h"
#include "game/state/mask_raycast_handler.h"
#include "game/state/state_fixture.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

// Shipped start amounts: 200 coins, one of each booster.
class UserdataUpdateHandlerTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The half second between kinds is what the 0.55 second waits below step over. The file is
    // written before any collector exists.
    WriteContent("GameAssets/GameConfig.json", R"({"collectDelay": 0.5})");
  }
  UserdataUpdateHandler& MakeCollector() {
    engine::SceneObject& object = engine::World::Get().CreateObject("Collector");
    auto& collector = object.AddComponent<UserdataUpdateHandler>();
    engine::SceneObject& mask = engine::World::Get().CreateObject("Mask");
    auto& handler = object.AddComponent<MaskRaycastHandler>();
    mask.AddComponent<engine::RectTransform>();
    handler.maskRaycastImg = engine::Handle<engine::Image>(mask.AddComponent<engine::Image>());
    mask_ = &mask;
    collector.onAnimDone.Add([this] { ++animDone_; });
    // Gives the new components a frame to start before the test calls them.
    Frame();
    return collector;
  }
  static void Pending(int coin, int hint) {
    UserProperty::SetUserCoin(coin);
    UserProperty::SetUserHint(hint);
    // Saved so that the pending amounts would survive a restart, as a reward earned before a kill
    // does.
    UserProperty::Save();
  }
  void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60)); }

  engine::SceneObject* mask_ = nullptr;
  int animDone_ = 0;
};

TEST_F(UserdataUpdateHandlerTest, AnAnimatedPassMovesEachKindInTurnBehindTheMask) {
  UserSaveData::Ins();
  double hints = Hint::Value();
  Pending(120, 2);
  UserdataUpdateHandler& collector = MakeCollector();

  collector.UpdateUserData(true, 0);
  EXPECT_TRUE(mask_->ActiveSelf());
  // Two frames are enough for the first kind: 200 + 120 = 320 coins, with the pending stat
  // emptied. The hints wait for their turn.
  Frame(2);
  EXPECT_EQ(Coin::Value(), 320);
  EXPECT_EQ(UserProperty::UserCoin().AsInt(), 0);
  EXPECT_EQ(Hint::Value(), hints);

  Seconds(0.55);
  EXPECT_EQ(Hint::Value(), hints + 2);
  EXPECT_EQ(UserProperty::UserHint().AsInt(), 0);
  // The last kind has moved, but the pass closes only after one more delay, so the mask is still
  // up and the event has not fired.
  EXPECT_EQ(animDone_, 0);
  EXPECT_TRUE(mask_->ActiveSelf());

  Seconds(0.55);
  EXPECT_EQ(animDone_, 1);
  EXPECT_FALSE(mask_->ActiveSelf());
  EXPECT_TRUE(orvix::CollectingManager::Ins()->AllowCollect());
}

// The currency is saved at once; the emptied pending stat goes to its file in the same step, so the next start
// does not grant it again.
TEST_F(UserdataUpdateHandlerTest, AMovedRewardIsNotGrantedAgainAfterAKill) {
  UserSaveData::Ins();
  Pending(120, 0);
  // The later restart comes without any save by the test, so the coins and the emptied stat must
  // have been stored by the pass itself.
  MakeCollector().UpdateUserData(false, 0);
  Frame(3);
  ASSERT_EQ(Coin::Value(), 320);

  RestartGame();
  MakeCollector();
  // Loading the record with a collector present starts a pass of its own, which would add another
  // 120 if the pending stat had come back.
  UserSaveData::Ins();
  Frame(3);

  EXPECT_EQ(UserProperty::UserCoin().AsInt(), 0);
  EXPECT_EQ(Coin::Value(), 320);
}

TEST_F(UserdataUpdateHandlerTest, APassWithoutAnimationIgnoresTheCoinAndBoosterGainsWhileItRuns) {
  UserSaveData::Ins();
  Pending(10, 0);
  UserdataUpdateHandler& collector = MakeCollector();
  orvix::CollectingManager& registry = *orvix::CollectingManager::Ins();

  collector.UpdateUserData(false, 0.2f);

  EXPECT_FALSE(registry.AllowCollect());
  std::vector<int> ignored = registry.ignoreCurrencies;
  // Sorted because only the set of ids matters, not the order in which they were added.
  std::ranges::sort(ignored);
  EXPECT_EQ(ignored, (std::vector<int>{1001, 1004, 1005, 1006, 1007}));
  EXPECT_FALSE(mask_->ActiveSelf());
  // Runs past the 0.2 second pass. The ignore list is then empty and collecting is allowed again,
  // so later gains are shown as usual; onAnimDone stays silent without animation.
  Seconds(0.3);
  EXPECT_TRUE(registry.ignoreCurrencies.empty());
  EXPECT_TRUE(registry.AllowCollect());
  EXPECT_EQ(Coin::Value(), 210);
  EXPECT_EQ(animDone_, 0);
}

// Decor is not on the ignore list: without animation its gain still waits to be shown, the others' do not.
TEST_F(UserdataUpdateHandlerTest, APassWithoutAnimationStillFilesTheDecorGainForItsCounter) {
  UserSaveData::Ins();
  const double decorBefore = Decor::Value();
  Pending(10, 2);
  UserProperty::SetUserDecor(7);
  UserdataUpdateHandler& collector = MakeCollector();
  orvix::CollectingManager& registry = *orvix::CollectingManager::Ins();
  registry.Init();

  collector.UpdateUserData(false, 0);
  Frame(3);

  ASSERT_EQ(Decor::Value(), decorBefore + 7);
  // The registry holds gains still waiting to be shown. Decor's entry carries the 7, while a null
  // result for coins and hints means that nothing was filed for them.
  std::shared_ptr<orvix::CollectCurrency> decor = registry.FindCurrency(Decor::GetCurrency()->Id(), false);
  ASSERT_TRUE(decor);
  EXPECT_EQ(decor->amount, 7);
  EXPECT_FALSE(registry.FindCurrency(Coin::GetCurrency()->Id(), false));
  EXPECT_FALSE(registry.FindCurrency(Hint::GetCurrency()->Id(), false));
}

TEST_F(UserdataUpdateHandlerTest, AnArmedPassRunsOnceHoweverOftenTheCurtainHides) {
  UserSaveData::Ins();
  UserdataUpdateHandler& collector = MakeCollector();
  collector.SetAnimAction(0.2f);
  // Set after arming, yet collected: the amounts are read when the pass runs, not when it is
  // armed.
  Pending(5, 0);

  collector.onPlayAnim();
  // The action empties itself when called, which is what limits it to one run. Callers therefore
  // have to test it first, as the guard further down does.
  EXPECT_FALSE(collector.onPlayAnim);
  Seconds(1);
  EXPECT_EQ(Coin::Value(), 205);
  EXPECT_EQ(animDone_, 1);

  if (collector.onPlayAnim) collector.onPlayAnim();
  Seconds(1);
  EXPECT_EQ(animDone_, 1);
}

TEST_F(UserdataUpdateHandlerTest, NothingPendingStillEndsAnAnimatedPass) {
  UserSaveData::Ins();
  // With nothing to move the pass skips the delays, yet it still fires onAnimDone, so whoever
  // waits for that event is not left hanging.
  MakeCollector().UpdateUserData(true, 0);
  Frame(3);
  EXPECT_EQ(animDone_, 1);
  EXPECT_EQ(Coin::Value(), 200);
}

TEST_F(UserdataUpdateHandlerTest, LoadingTheSaveRecordCollectsWhatIsPending) {
  Pending(30, 1);
  MakeCollector();
  // Read before the record exists. Creating the record first raises the stock to at least 3, and
  // the pending hint comes on top: a stock of 1 becomes 3 and then 4.
  double hints = Hint::Value();

  UserSaveData::Ins();
  Frame(3);

  EXPECT_EQ(Coin::Value(), 230);
  EXPECT_EQ(Hint::Value(), std::max(hints, 3.0) + 1);
}

}  // namespace
}  // namespace game

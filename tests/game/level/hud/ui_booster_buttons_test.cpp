/*
 * Drives the booster buttons of the in-level view and checks their locks, stock, shop and, above
 * all, the freeze and the thaw that follows it. The base fixture switches the level controller
 * off, so the tests set the level's state and send its notifications themselves. The freeze button
 * and the tests share one timer: a freeze holds its count for 2 s, the thaw holds it 0.4 s more,
 * and then it goes on unless the level was interrupted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/foundation/scene/tick_interval.h"
#include "game/level/hud/level_ui_test.h"
#include "game/level/hud/ui_booster_count.h"
#include "game/level/hud/ui_clock_button.h"
#include "game/level/hud/ui_freeze_button.h"
#include "game/level/hud/ui_hint_button.h"
#include "game/level/hud/ui_lock_booster.h"
#include "game/level/hud/ui_magnet_button.h"
#include "game/level/hud/ui_throw_out_button.h"
#include "game/meta/shops/shop_booster_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"

namespace game {
namespace {

class BoosterButtonsTest : public testing_support::LevelUiTest {
 protected:
  void SetUp() override {
    LevelUiTest::SetUp();
    // Lies between the configured unlock levels: the hint (6) and the freeze (1) are open, the
    // clock (15) and the magnet (20) still locked.
    UserProperty::SetLevel(10);
    Freeze::SetValue(3);
  }
  template <typename T>
  static T& Find() {
    // Dereferences the result at once, so the component must exist. The shop test, which first
    // expects none, calls FindComponent itself.
    return *engine::World::Get().FindComponent<T>(true);
  }
  // A level counting down from `seconds` after its start tap.
  void PlayLevel(float seconds) {
    EnterReadyLevel(seconds);
    // With the controller off nothing else starts play, so the flag and the countdown are set by
    // hand after the level is entered.
    Level().inGame = true;
    Timer().ResumeTimerWith(seconds);
  }
  float Left() { return Timer().Seconds(); }
};

TEST_F(BoosterButtonsTest, BelowItsLevelABoosterShowsOnlyItsLockAndTheLevelItOpensAt) {
  UserProperty::SetLevel(4);
  // Sent after the level is set, because the button brings its lock up to date on these
  // notifications.
  GameBroker::Notify({"EnterLevel", "CheckHint"});
  UIHintButton& hint = Find<UIHintButton>();
  EXPECT_FALSE(hint.groupUnlock->ActiveSelf());
  EXPECT_TRUE(hint.groupLock->ActiveSelf());
  EXPECT_EQ(hint.txtLevel->GetText(), "LV 6");
}

TEST_F(BoosterButtonsTest, WithNoKindToCompleteTheHintShowsItsDisabledLook) {
  GameBroker::Notify({"EnterLevel", "CheckHint"});  // the tray is empty
  UIHintButton& hint = Find<UIHintButton>();
  // Level 10 is past the hint's 6, so the unlocked group shows; inside it the mask takes the
  // button's place.
  EXPECT_TRUE(hint.groupUnlock->ActiveSelf());
  EXPECT_FALSE(hint.groupLock->ActiveSelf());
  EXPECT_TRUE(hint.hintMask->ActiveSelf());
  EXPECT_FALSE(hint.hintButton->Owner().ActiveSelf());
}

TEST_F(BoosterButtonsTest, AFreshLevelOffersNoThrowOutUntilTheTrayHoldsSomething) {
  GameBroker::Notify({"EnterLevel"});
  UIThrowOutButton& throwOut = Find<UIThrowOutButton>();
  EXPECT_TRUE(throwOut.throwOutMask->ActiveSelf());
  EXPECT_FALSE(throwOut.throwOutButton->Owner().ActiveSelf());
}

TEST_F(BoosterButtonsTest, AFreezeHoldsTheTimerForItsRealSecondsAndAPauseHoldsTheFreeze) {
  PlayLevel(4.5f);
  UIFreezeButton& freeze = Find<UIFreezeButton>();
  freeze.FreezeBtnClick();
  EXPECT_EQ(Freeze::Value(), 2);
  EXPECT_TRUE(freeze.freezeMask->ActiveSelf());

  Seconds(1);
  GameBroker::Notify({"Pause"});
  Seconds(5);  // paused time does not count toward the freeze
  GameBroker::Notify({"Resume"});
  Seconds(0.9f);
  // Unpaused time is 1 + 0.9 = 1.9 s, just short of the 2 s freeze. Had the 5 paused seconds
  // counted, the mask would be gone.
  EXPECT_TRUE(freeze.freezeMask->ActiveSelf());
  EXPECT_FLOAT_EQ(Left(), 4.5f);

  Seconds(0.6f);  // the freeze is over and the thaw has passed
  EXPECT_FALSE(freeze.freezeMask->ActiveSelf());
  // At 2.5 s the count has been running for about 0.1 s, yet it still reads 4.5 because it drops
  // in steps of a whole second.
  EXPECT_FLOAT_EQ(Left(), 4.5f);
  EXPECT_EQ(freeze.animatorFreeze->CurrentState(), "TimeOut");
  Seconds(1.1f);
  EXPECT_LT(Left(), 4.f);
}

// The thaw comes 0.4 s after the freeze; whatever happens to the level in that wait, or in the freeze itself,
// decides whether the count goes on by itself.
struct ThawCase {
  const char* name;
  float after;
  std::function<void()> interrupt;
};

TEST_F(BoosterButtonsTest, AThawNeverRestartsThePausedWonOrReenteredLevel) {
  const ThawCase cases[] = {
      {"paused", 2.1f, [] { GameBroker::PauseGame(); }},
      {"won", 2.1f, [] { GameBroker::Notify({"EndGame"}); }},
      {"entered again", 2.1f, [] { GameBroker::Notify({"EnterLevel"}); }},
      {"won while frozen", 1, [] { GameBroker::Notify({"EndGame"}); }},
  };
  for (const ThawCase& thawCase : cases) {
    SCOPED_TRACE(thawCase.name);
    PlayLevel(30);
    Find<UIFreezeButton>().FreezeBtnClick();
    Seconds(thawCase.after);  // 2.1 s: the freeze delay is over and the thaw under way
    thawCase.interrupt();
    // Read right after the interruption. From 2.1 s the thaw has 0.3 s left, so the 3 s below
    // leave about 2.7 s in which a restarted count would have dropped.
    float held = Left();
    Seconds(3);
    EXPECT_FLOAT_EQ(Left(), held);
    EXPECT_FALSE(Find<UIFreezeButton>().freezeMask->ActiveSelf());
  }
}

TEST_F(BoosterButtonsTest, AnEmptyBoosterOpensItsShopUnlessABreakAdIsAboutToShow) {
  PlayLevel(30);
  Freeze::SetValue(0);
  Level().isAboutToShowAds = true;
  Find<UIFreezeButton>().FreezeBtnClick();
  // The same wait is long enough for the shop to appear after the second press, so finding none
  // here is not a matter of being early.
  Seconds(0.5f);
  EXPECT_EQ(engine::World::Get().FindComponent<ShopBoosterPopup>(true), nullptr);
  Level().isAboutToShowAds = false;
  Find<UIFreezeButton>().FreezeBtnClick();
  Seconds(0.5f);
  auto* shop = engine::World::Get().FindComponent<ShopBoosterPopup>(true);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->BoostTrackingName(), "freeze");
  EXPECT_EQ(Freeze::Value(), 0);
}

TEST_F(BoosterButtonsTest, AResumeAfterAPausedThawCountsOn) {
  PlayLevel(30);
  Find<UIFreezeButton>().FreezeBtnClick();
  Seconds(2.1f);
  GameBroker::PauseGame();
  // Longer than the 0.3 s left of the thaw, so the thaw's end falls inside the pause and the
  // resume has to start the count.
  Seconds(1);
  Level().inGame = true;
  GameBroker::Notify({"Resume"});
  float resumed = Left();
  Seconds(2.1f);
  // In 2.1 s the count makes two whole steps, so the drop of 2 clears the required 1.5.
  EXPECT_LT(Left(), resumed - 1.5f);
}

TEST_F(BoosterButtonsTest, APauseAndResumeInsideTheThawKeepTheCountHeldUntilTheThawEnds) {
  PlayLevel(4.5f);
  Find<UIFreezeButton>().FreezeBtnClick();
  Seconds(2.1f);  // 0.1 s into the thaw
  GameBroker::PauseGame();
  GameBroker::ResumeGame();
  // Now 2.3 s after the press, 0.1 s before the thaw ends; the next step reaches 2.5 s, just after
  // it.
  Seconds(0.2f);
  EXPECT_TRUE(Timer().timer->GetTickInterval().Paused()) << "the count waits for the thaw";
  // With 4.5 s left the warning would show as soon as the freeze is off, so Idle proves that the
  // resume did not lift it.
  EXPECT_EQ(Timer().timeOutAnimator->CurrentState(), "Idle") << "still frozen: no time-out warning";
  Seconds(0.2f);
  EXPECT_FALSE(Timer().timer->GetTickInterval().Paused());
  EXPECT_FALSE(Timer().frozen);
  EXPECT_FLOAT_EQ(Left(), 4.5f);
  Seconds(1.1f);
  // One whole step from 4.5; a count that started before the thaw ended could already have made a
  // second one.
  EXPECT_NEAR(Left(), 3.5f, 0.05f);
}

TEST_F(BoosterButtonsTest, AStockShowsItsCountASpentOneOffersMoreAndALockHidesTheCount) {
  auto* count = Find<UIHintButton>().Owner().Find("Unlock/Count")->GetComponent<UIBoosterCount>();
  Hint::SetValue(3);
  // No notification or frame comes between, so the badge must follow the stock value itself.
  EXPECT_EQ(count->badge->Sprite(), "badge_red");
  EXPECT_TRUE(count->valueText->Owner().ActiveSelf());
  EXPECT_EQ(count->valueText->GetText(), "3");
  Hint::SetValue(0);
  EXPECT_EQ(count->badge->Sprite(), "badge_plus");
  EXPECT_FALSE(count->valueText->Owner().ActiveSelf());

  engine::SceneObject& clock = Find<UIClockButton>().Owner();
  EXPECT_FALSE(clock.Find("Count")->ActiveSelf()) << "level 10, the clock opens at 15";
  UserProperty::SetLevel(15);
  // Switching the object off and on makes the button take in the new level. Level 15 is exactly
  // the clock's unlock level, so the bound is inclusive.
  clock.SetActive(false);
  clock.SetActive(true);
  EXPECT_TRUE(clock.Find("Count")->ActiveSelf());
  EXPECT_FALSE(clock.Find("Lock")->ActiveSelf());
}

TEST_F(BoosterButtonsTest, TheMagnetMarkTogglesOnlyWithStock) {
  UIMagnetButton& magnet = Find<UIMagnetButton>();
  Magnet::SetValue(0);
  magnet.MagnetBtnClick();
  EXPECT_FALSE(magnet.check->ActiveSelf());
  Magnet::SetValue(1);
  magnet.MagnetBtnClick();
  EXPECT_TRUE(magnet.check->ActiveSelf());
  magnet.MagnetBtnClick();
  EXPECT_FALSE(magnet.check->ActiveSelf());
  // The lock is still up; the mark could be toggled because the test calls the click handler
  // directly.
  EXPECT_TRUE(magnet.lockMask->Owner().ActiveSelf());  // level 10, the magnet opens at 20
}

}  // namespace
}  // namespace game

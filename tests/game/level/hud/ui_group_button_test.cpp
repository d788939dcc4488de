/*
 * Checks when a tap on the group button starts a level and what that start does to the mask and
 * the timer. The fixture enters a level, ready or not, the test taps through PlayGame and lets
 * simulated time pass, and a counter hooked to the button's start event tells how many taps went
 * through.
 */
#include "game/level/hud/ui_group_button.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/level/hud/level_ui_test.h"

namespace game {
namespace {

class UIGroupButtonTest : public testing_support::LevelUiTest {
 protected:
  void SetUp() override {
    LevelUiTest::SetUp();
    // The listener is added through the class and not through one button, so it can be in place
    // before a test enters a level.
    UIGroupButton::onStart().Add([this] { ++starts_; });
  }
  static UIGroupButton& StartTap() { return *engine::World::Get().FindComponent<UIGroupButton>(true); }
  bool MaskShown() { return View().interactMask->ActiveSelf(); }

  int starts_ = 0;
};

TEST_F(UIGroupButtonTest, ATapBeforeTheLevelIsReadyIsIgnored) {
  // The time and the scope are set by hand instead of through EnterReadyLevel, so the tap meets a
  // level that has been entered but is not ready.
  Level().time = 60;
  GameBroker::Notify({"EnterLevel"});
  StartTap().PlayGame();
  Seconds(1);
  EXPECT_EQ(starts_, 0);
  EXPECT_TRUE(MaskShown());
  EXPECT_FALSE(Timer().timer->Counting());
}

TEST_F(UIGroupButtonTest, TheFirstTapOfAReadyLevelStartsItOnceAndLiftsTheMaskAMomentLater) {
  EnterReadyLevel(60);
  StartTap().PlayGame();
  StartTap().PlayGame();
  Seconds(1.5f);  // the pile has turned upright
  StartTap().PlayGame();
  Seconds(0.5f);
  EXPECT_EQ(starts_, 1);
  EXPECT_TRUE(Level().inGame);
  EXPECT_TRUE(Timer().timer->Counting());
  EXPECT_FALSE(MaskShown());
}

TEST_F(UIGroupButtonTest, ALevelEnteredAgainTakesItsOwnTap) {
  EnterReadyLevel(60);
  StartTap().PlayGame();
  Seconds(2);
  EnterReadyLevel(60);
  EXPECT_TRUE(MaskShown());
  StartTap().PlayGame();
  Seconds(2);
  EXPECT_EQ(starts_, 2);
  EXPECT_FALSE(MaskShown());
}

}  // namespace
}  // namespace game

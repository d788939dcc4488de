/*
 * Clicks the hint, shuffle and throw-out buttons on a real level and follows each effect to its
 * end. Waits are given in seconds, so that a mask can be caught while it is up and again once it
 * is gone. Stock is set just before use, which lets a press be checked by the exact amount it
 * leaves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/level/hud/level_hud_test.h"
#include "game/level/hud/ui_hint_button.h"
#include "game/level/hud/ui_shuffle_button.h"
#include "game/level/hud/ui_throw_out_button.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"

namespace game {
namespace {

class BoosterPressesTest : public testing_support::LevelHudTest {
 protected:
  void SetUp() override {
    LevelHudTest::SetUp();
    UserProperty::SetLevel(30);  // every booster open
  }
  // Calls the item's click handler directly, so the tap does not have to pass through the view's
  // mask.
  static void Take(ItemController* item) { item->OnPointerClick(false); }
};

TEST_F(BoosterPressesTest, AHintSpendsOneAndCompletesTheKindUnderTheTouchMask) {
  std::vector<ItemController*> laid = StartedLevel({1, 2, 1, 3, 1});
  Take(laid[0]);
  Settle(0.3f);  // the tray's look finds one of kind 1 there
  // The tray holds the item at index 0, so the hint has to bring the other two of kind 1, at
  // indices 2 and 4.
  Hint::SetValue(2);
  Find<UIHintButton>().hintButton->Click();
  EXPECT_EQ(Hint::Value(), 1);
  EXPECT_TRUE(Manager().inHint);
  EXPECT_TRUE(TouchMaskShown());
  Settle(0.45f);  // the lightning and its wait take 0.4 s, the mask 0.1 s more
  EXPECT_TRUE(TouchMaskShown());
  // Now 0.55 s after the press, just past the 0.5 s at which the mask goes.
  Settle(0.1f);
  EXPECT_FALSE(TouchMaskShown());
  Settle(1.5f);
  for (int i : {0, 2, 4}) EXPECT_FALSE(laid[static_cast<std::size_t>(i)]->Owner().ActiveSelf()) << i;
  EXPECT_TRUE(laid[1]->Owner().ActiveSelf());
}

TEST_F(BoosterPressesTest, AShuffleActsOnlyInPlayAndMasksThePileWhileItRuns) {
  StartedLevel({1, 2, 3, 4, 5});
  Shuffle::SetValue(1);
  level_test::ScopeCounter shuffles("ShuffleItem");
  UIShuffleButton& shuffle = Find<UIShuffleButton>();
  // Out of play, a press must neither spend stock nor send the notification.
  Manager().inGame = false;
  shuffle.shuffleButton->Click();
  EXPECT_EQ(Shuffle::Value(), 1);
  EXPECT_EQ(shuffles.count, 0);

  Manager().inGame = true;
  shuffle.shuffleButton->Click();
  EXPECT_EQ(Shuffle::Value(), 0);
  EXPECT_EQ(shuffles.count, 1);
  EXPECT_TRUE(MaskShown());
  Settle(3);
  // One notification comes with the press and a second by the time the shuffle has ended.
  EXPECT_EQ(shuffles.count, 2);
  EXPECT_FALSE(MaskShown());
  EXPECT_TRUE(Manager().inGame);
}

TEST_F(BoosterPressesTest, ThrowOutComesWithTheFirstItemInTheTrayAndSendsTheTrayBack) {
  std::vector<ItemController*> laid = StartedLevel({1, 2, 3, 4, 5});
  UIThrowOutButton& throwOut = Find<UIThrowOutButton>();
  EXPECT_FALSE(throwOut.throwOutButton->Owner().ActiveSelf());
  Take(laid[0]);
  Take(laid[1]);
  Settle(0.3f);
  EXPECT_TRUE(throwOut.throwOutButton->Owner().ActiveSelf());
  EXPECT_FALSE(throwOut.throwOutMask->ActiveSelf());

  ThrowOut::SetValue(1);
  throwOut.throwOutButton->Click();
  EXPECT_EQ(ThrowOut::Value(), 0);
  // The tray's list is empty straight after the click, with no frame run; the item's own flag is
  // checked only after a second.
  EXPECT_TRUE(Manager().itemBox.empty());
  Settle(1);
  EXPECT_FALSE(laid[0]->inBox);
  EXPECT_FALSE(throwOut.throwOutButton->Owner().ActiveSelf());
  EXPECT_TRUE(throwOut.throwOutMask->ActiveSelf());
}

}  // namespace
}  // namespace game

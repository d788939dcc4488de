/*
 * Drives the lives shop through its buttons in the scene that the shops fixture loads, then checks
 * the coins, the lives and which popups are left. A test sets both balances, opens the popup, lets
 * it settle, clicks and settles again, because popups open and close over several frames. The
 * popup is held by a handle that can be tested after it has closed. Balances, the puzzle mode and
 * the saved record are static state, so the loops set the values they depend on before the shop
 * opens.
 */
#include "game/meta/shops/shop_life_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/online/timers/synchronizable_time.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_defines.h"
#include "game/meta/shops/shop_coin_popup.h"
#include "game/meta/shops/shops_fixture.h"
#include "game/screens/results/daily_puzzle_play_popup.h"
#include "game/screens/results/level_play_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/grow_time_handler.h"
#include "game/state/set_health_protect.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

// The count a refill ends on, whether it starts from 0 lives or from 2.
constexpr int kFullLives = 5;

class ShopLifePopupTest : public shops_test::ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    // The popup takes its price from the remote integers, so this must be in place before one is
    // opened.
    remoteInts_ = {{"reffil_life_cost", 120}};
  }
  // Passes false for the daily puzzle and restart arguments, and returns once the opening has had
  // its 40 frames.
  engine::Handle<ShopLifePopup> Open(bool playClick, bool inhome) {
    engine::Handle<ShopLifePopup> popup(ShopLifePopup::Show(playClick, false, inhome, false));
    EXPECT_TRUE(popup);
    Settle();
    return popup;
  }
  // The handle is tested first, so a destroyed popup reads as closed instead of being
  // dereferenced.
  static bool IsOpen(const engine::Handle<ShopLifePopup>& popup) { return popup && popup->Owner().ActiveInHierarchy(); }
  // Zero green marks the warning color the price takes when the coins fall short of it.
  static bool Red(const ShopLifePopup& popup) { return popup.costText->color.g == 0; }
};

TEST_F(ShopLifePopupTest, BuyingTakesTheRefillPriceFillsTheLivesAndCloses) {
  struct Case {
    double lives;
    const char* title;
    bool playClick;
    bool inhome;
  };
  // Both life counts pay the same price and end at the same count: 300 - 120 = 180 coins and 5
  // lives, so a refill is not priced per missing life.
  for (const Case& c : {Case{0, "Out of Lives", true, true}, Case{2, "More Lives", false, true},
                        Case{0, "Out of Lives", true, false}}) {
    SCOPED_TRACE(c.lives);
    Coin::SetValue(300);
    Life::SetValue(c.lives);
    engine::Handle<ShopLifePopup> popup = Open(c.playClick, c.inhome);
    EXPECT_EQ(ShopLifePopup::ins(), popup.Get());
    EXPECT_EQ(popup->title->GetText(), c.title);
    EXPECT_EQ(popup->costText->GetText(), "120");
    EXPECT_FALSE(Red(*popup));
    EXPECT_EQ(popup->bg->ActiveSelf(), !c.inhome) << "its own backdrop only away from home";
    popup->buyButton->Click();
    Settle();
    EXPECT_EQ(Coin::Value(), 180);
    EXPECT_EQ(Life::Value(), kFullLives);
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(ShopLifePopup::ins(), nullptr);
  }
}

TEST_F(ShopLifePopupTest, ShortOfCoinsTheCoinShopOpensOverItAndNothingIsTaken) {
  // One coin under the price of 120, the smallest shortfall there is.
  Coin::SetValue(119);
  Life::SetValue(0);
  engine::Handle<ShopLifePopup> popup = Open(true, true);
  EXPECT_TRUE(Red(*popup));
  popup->buyButton->Click();
  Settle();
  EXPECT_EQ(Coin::Value(), 119);
  EXPECT_EQ(Life::Value(), 0);
  EXPECT_TRUE(IsOpen(popup));
  ASSERT_NE(ShopCoinPopup::ins(), nullptr);
  EXPECT_FALSE(ShopCoinPopup::ins()->IsShopIngame());
  // 119 + 1 is exactly 120, so having just the price is enough. The color has to change while the
  // popup stays open, without a new Show.
  Coin::AddValue(1, true);
  EXPECT_FALSE(Red(*popup)) << "the price follows the coins";
}

TEST_F(ShopLifePopupTest, BackOnlyCloses) {
  // The coins would cover a refill and the lives leave room for one, so unchanged balances show
  // that back does not buy.
  Coin::SetValue(300);
  Life::SetValue(0);
  engine::Handle<ShopLifePopup> popup = Open(false, true);
  popup->backButton->Click();
  Settle();
  EXPECT_FALSE(IsOpen(popup));
  EXPECT_EQ(Coin::Value(), 300);
  EXPECT_EQ(Life::Value(), 0);
}

// Which start popup the shop handed back to, with its in-home and restart flags.
struct StartCase {
  bool buy;  // else back
  // dailyPuzzle is passed to Show, while dpMode is the static mode set before it; the rows let the
  // two differ.
  bool playClick, dailyPuzzle, inhome, dpMode;
  const char* start;  // "", "level" or "daily"
  bool startInHome;
};

TEST_F(ShopLifePopupTest, BuyingFromAPlayButtonOrBackingOutAwayFromHomeReturnsToTheLevelsStart) {
  // Buying hands back when playClick is set, and dailyPuzzle picks the popup: the second row gets
  // the daily one with the mode off. Backing out hands back when inhome is false, and the mode
  // picks: the fifth row gets the daily one with dailyPuzzle false. The third and the last row
  // miss their condition and expect no popup.
  const StartCase cases[] = {
      {true, true, false, true, false, "level", true},   {true, true, true, false, false, "daily", false},
      {true, false, false, false, false, "", false},     {false, false, false, false, false, "level", false},
      {false, true, false, false, true, "daily", false}, {false, true, true, true, true, "", false},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "buy " << c.buy << " play " << c.playClick << " daily " << c.dailyPuzzle
                                    << " home " << c.inhome << " mode " << c.dpMode);
    Coin::SetValue(300);
    Life::SetValue(0);
    DailyPuzzleDefine::SetDPMode(c.dpMode);
    ShopLifePopup::Show(c.playClick, c.dailyPuzzle, c.inhome, true);
    Settle();
    ShopLifePopup& popup = *ShopLifePopup::ins();
    (c.buy ? popup.buyButton : popup.backButton)->Click();
    Settle();
    // Both types are counted, so a wrong or doubled start popup fails the case as well as a
    // missing one.
    auto levels = engine::World::Get().FindComponents<LevelPlayPopup>(true);
    auto dailies = engine::World::Get().FindComponents<DailyPuzzlePlayPopup>(true);
    EXPECT_EQ(levels.size(), std::string(c.start) == "level" ? 1u : 0u);
    EXPECT_EQ(dailies.size(), std::string(c.start) == "daily" ? 1u : 0u);
    for (LevelPlayPopup* start : levels) {
      EXPECT_EQ(start->inHome, c.startInHome);
      EXPECT_TRUE(start->isRestart);
      // Left open, it would be counted again in the next case.
      start->Hide();
    }
    for (DailyPuzzlePlayPopup* start : dailies) {
      EXPECT_EQ(start->inHome, c.startInHome);
      EXPECT_TRUE(start->isRestart);
      start->Hide();
    }
    Settle();
  }
  // The mode is static and the last row leaves it on.
  DailyPuzzleDefine::SetDPMode(false);
}

TEST_F(ShopLifePopupTest, TheShopClosesWhenUnlimitedLivesStartToRun) {
  Life::SetValue(0);
  engine::Handle<ShopLifePopup> popup = Open(true, true);
  // Raised first with no protection time stored, to show that the shop checks the time and does
  // not close on the event alone.
  SetHealthProtect::onSetInfinityLive().Raise();
  Settle();
  ASSERT_TRUE(IsOpen(popup)) << "no unlimited time yet";

  UserSaveData& record = *UserSaveData::Ins();
  // The handler writes into an existing time object, so one has to be made first; 900 seconds is a
  // quarter of an hour.
  record.healthProtectTime = std::make_shared<orvix::SynchronizableTime>();
  GrowTimeHandler::UpdateTimeBySecond(*record.healthProtectTime, KeyTimeDefine::kHealthProtect, 900);
  SetHealthProtect::onSetInfinityLive().Raise();
  Settle();
  EXPECT_FALSE(IsOpen(popup));
  // The shop closes without a refill: the stored count stays at 0.
  EXPECT_EQ(Life::Value(), 0);
}

}  // namespace
}  // namespace game

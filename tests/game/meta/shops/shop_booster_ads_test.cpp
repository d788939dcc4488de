/*
 * Runs the booster popup on the ads fixture, first through rewarded ads and then over a level in
 * play. SetUp fixes the single-booster flow with empty balances, and WatchAd takes the popup
 * through the click, the ad and its closing. The second test records the level hub's notices and
 * the infinity-live event to show in which order the shop holds the level and lets it go.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/scene/scene_object.h"
#include "game/ads/ads_game_test.h"
#include "game/level/play/game_broker.h"
#include "game/meta/shops/shop_booster_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/set_health_protect.h"
#include "game/state/user_property.h"

namespace game {
namespace {

constexpr int kHintId = 1004;

// The level hub's notices, in the order heard.
struct NoticeRecorder {
  void Add(GameManager&) { seen.emplace_back("AddIngoredCurrency"); }
  void Remove(GameManager&) { seen.emplace_back("RemoveIngoredCurrency"); }
  void Pause(GameManager&) { seen.emplace_back("Pause"); }
  void Resume(GameManager&) { seen.emplace_back("Resume"); }
  // Called once to subscribe and once more to unsubscribe, binding the same object and methods
  // both times. The handlers refer to this recorder, so it has to stay in place while they are
  // subscribed.
  std::vector<std::pair<std::string, GameBroker::Handler>> Handlers() {
    using Handler = GameBroker::Handler;
    return {{"AddIngoredCurrency", Handler::Bind(*this, &NoticeRecorder::Add)},
            {"RemoveIngoredCurrency", Handler::Bind(*this, &NoticeRecorder::Remove)},
            {"Pause", Handler::Bind(*this, &NoticeRecorder::Pause)},
            {"Resume", Handler::Bind(*this, &NoticeRecorder::Resume)}};
  }
  std::vector<std::string> seen;
};

class ShopBoosterAdsTest : public ads_game_test::AdsGameTest {
 protected:
  void SetUp() override {
    AdsGameTest::SetUp();
    StartAds();
    // Flow 1 sells a single booster, priced at the pack cost over the pack size: 100 / 3 gives the
    // 33 coins that the popup shows.
    remote->ints = {{"economic_flow", 1}, {"hint_cost", 100}, {"hint_amount", 3}};
    UserProperty::SetVip(0);
    // With no coins a purchase is out of reach, so a booster that turns up can only come from the
    // ad.
    Coin::SetValue(0);
    Hint::SetValue(0);
  }
  static bool IsOpen(const engine::Handle<ShopBoosterPopup>& popup) {
    return popup && popup->Owner().ActiveInHierarchy();
  }
  // Taps the popup's ad button and lets the ad run, watched to its end or closed early.
  void WatchAd(ShopBoosterPopup& popup, bool toTheEnd) {
    ads_game_test::TestUnit& unit = UnitOf(orvix::AdsType::REWARDED);
    popup.uIRewardAdsButton->button->Click();
    Frame();
    unit.Open();
    Seconds(1);
    // The reward has to come before the close, as it does when an ad is watched to its end. A
    // close without it stands for leaving early.
    if (toTheEnd) unit.Reward();
    unit.Close();
    Seconds(0.5f);
  }
};

TEST_F(ShopBoosterAdsTest, AWatchedAdGrantsOneBoosterAndAnAdClosedEarlyGrantsNothing) {
  // Loaded before the popup opens, because the ad button keeps itself hidden while no rewarded ad
  // is ready.
  UnitOf(orvix::AdsType::REWARDED).LoadAd();
  engine::Handle<ShopBoosterPopup> popup(ShopBoosterPopup::Show(kHintId, ""));
  Seconds(0.5f);
  ASSERT_TRUE(popup->uIRewardAdsButton->Owner().ActiveSelf()) << "the single flow offers an ad";
  EXPECT_EQ(popup->costText->GetText(), "33");

  WatchAd(*popup, false);
  EXPECT_EQ(Hint::Value(), 0);
  ASSERT_TRUE(IsOpen(popup)) << "nothing was earned, the offer stays";

  // The first ad has been shown and closed, so another one is loaded for the second try.
  UnitOf(orvix::AdsType::REWARDED).LoadAd();
  Seconds(0.5f);
  WatchAd(*popup, true);
  EXPECT_EQ(Hint::Value(), 1);
  EXPECT_EQ(Coin::Value(), 0);
  EXPECT_FALSE(IsOpen(popup));
  EXPECT_TRUE(Level().continueFromLose);
}

TEST_F(ShopBoosterAdsTest, WhileOpenTheShopHoldsTheLevelAndTheCoinCounterIgnoresItsSpending) {
  EnterReadyLevel(60);
  // The shop clears this flag while it is open and sets it again on closing, so it must start as
  // true for the change to show.
  Level().inGame = true;
  NoticeRecorder recorder;
  for (auto& [scope, handler] : recorder.Handlers()) GameBroker::Subscribe(scope, handler, false);
  int infinityChecks = 0;
  // The listener is filed under the recorder's address, which is the key RemoveOwner uses at the
  // end.
  SetHealthProtect::onSetInfinityLive().Add([&infinityChecks] { ++infinityChecks; },
                                            engine::ListenerOwner::Key(&recorder));

  engine::Handle<ShopBoosterPopup> popup(ShopBoosterPopup::Show(kHintId, ""));
  Seconds(0.5f);
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"AddIngoredCurrency", "Pause"}));
  EXPECT_FALSE(Level().inGame);
  EXPECT_EQ(infinityChecks, 0);

  popup->Hide();
  Seconds(0.5f);
  EXPECT_EQ(recorder.seen,
            (std::vector<std::string>{"AddIngoredCurrency", "Pause", "RemoveIngoredCurrency", "Resume"}));
  EXPECT_TRUE(Level().inGame);
  // The event fires on closing and not on opening: the count is still 0 while the shop is up and 1
  // after it has gone.
  EXPECT_EQ(infinityChecks, 1);

  // The handlers and the listener refer to locals of this test, while the hub and the event live
  // on, so both are detached before the function returns. The checks above are EXPECTs, which
  // don't leave the function when they fail, so this part is still reached.
  for (auto& [scope, handler] : recorder.Handlers()) GameBroker::Unsubscribe(scope, handler);
  SetHealthProtect::onSetInfinityLive().RemoveOwner(&recorder);
}

}  // namespace
}  // namespace game

/*
 * Checks the widget that gives coins for watching an ad, up to three times a day. The first
 * fixture builds the widget by hand and calls its reward directly, to test the daily count, the
 * refill and the block it puts on collecting while open. The second opens the shipped popup and
 * goes through the video button and a test ad unit, so that the grant depends on the ad being
 * watched to its end. Both fix the clock first, because the claims left depend on the calendar
 * day.
 */
#include "game/ads/ui_currency_ads_reward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/panels/collect/collecting_manager.h"
#include "framework/ui/popups/base_popup.h"
#include "game/ads/ads_game_test.h"
#include "game/ads/ui_ads_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

using ads_game_test::AdsType;

class CurrencyAdsRewardTest : public ads_game_test::AdsGameTest {
 protected:
  void SetUp() override {
    AdsGameTest::SetUp();
    engine::time::SetNow(engine::DateTime::FromCivil(2026, 3, 2, 10, 0), 0);
    engine::SceneObject& root = engine::World::Get().CreateObject("CoinAds");
    root.SetParent(&testing_support::Find("Canvas"));
    root.AddComponent<engine::RectTransform>();
    // The object sleeps while the widget is added and its fields are filled in, so the widget
    // first wakes in Open() with all of them set.
    root.SetActive(false);
    widget_ = &root.AddComponent<UICurrencyAdsReward>();
    widget_->currencyId = Coin::GetCurrency()->Id();
    // 25 coins on a starting balance of 100 give the sums the tests expect: 125, 150, 175.
    widget_->value = 25;
    widget_->adsButton = root.AddComponent<engine::Button>();
    widget_->adsAmountText = Child(root, "Amount").AddComponent<engine::Text>();
    widget_->AdsNotAmountNode = Child(root, "Claimable");
    widget_->AdsNotReadyNode = Child(root, "NoClaims");
    widget_->AdsNotReady = Child(root, "NoClaimsLabel");
    Coin::SetValue(100);
  }
  static engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& child = engine::World::Get().CreateObject(name);
    child.SetParent(&parent);
    child.AddComponent<engine::RectTransform>();
    return child;
  }
  // Activating the object is what makes the widget look at the day and the claims left; the frame
  // lets that take effect before a test reads it.
  void Open() {
    widget_->Owner().SetActive(true);
    Frame();
  }
  void Close() {
    widget_->Owner().SetActive(false);
    Frame();
  }
  std::string Left() const { return widget_->adsAmountText->GetText(); }
  // All four signs must agree. Going by how they behave, AdsNotAmountNode shows while claims are
  // left, and AdsNotReadyNode once they are used up.
  bool Claimable() const {
    return widget_->adsButton->interactable && widget_->AdsNotAmountNode->ActiveSelf() &&
           !widget_->AdsNotReadyNode->ActiveSelf() && !widget_->AdsNotReady->ActiveSelf();
  }
  // Reads the manager shared by the whole game, so a block the widget left behind would reach
  // beyond its own popup.
  static bool AllowCollect() { return orvix::CollectingManager::Ins()->AllowCollect(); }

  UICurrencyAdsReward* widget_ = nullptr;
};

TEST_F(CurrencyAdsRewardTest, ThreeClaimsADayEachGrantingTheValueAndTheFourthIsRefused) {
  Open();
  EXPECT_FALSE(AllowCollect());
  // Both lists begin with the state before the first claim, so four claims give five entries.
  std::vector<std::string> shown{Left()};
  std::vector<double> coins{Coin::Value()};
  for (int claim = 0; claim < 4; ++claim) {
    // The fourth call comes with no claims left: the count stays at 0 instead of going below it,
    // and the coins stay at 175.
    widget_->CollectReward();
    shown.push_back(Left());
    coins.push_back(Coin::Value());
    // Opening the widget blocked collecting; after a claim it must be allowed again, so that the
    // coins can be collected, and the refused claim must not block it either.
    EXPECT_TRUE(AllowCollect());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0", "0"}));
  EXPECT_EQ(coins, (std::vector<double>{100, 125, 150, 175, 175}));
  EXPECT_FALSE(Claimable());
  EXPECT_TRUE(widget_->AdsNotReadyNode->ActiveSelf());

  // Still the same day: no refill on the next opening.
  Close();
  // One minute before midnight the day is still the same. One second after it the claims are back,
  // 14 hours after they were used, so the date decides and not the hours passed.
  engine::time::SetNow(engine::DateTime::FromCivil(2026, 3, 2, 23, 59), 0);
  Open();
  EXPECT_EQ(Left(), "0");
  Close();
  engine::time::SetNow(engine::DateTime::FromCivil(2026, 3, 3, 0, 0, 1), 0);
  Open();
  EXPECT_EQ(Left(), "3");
  EXPECT_TRUE(Claimable());
}

TEST_F(CurrencyAdsRewardTest, ClosingAlwaysLeavesCollectingAllowed) {
  // Taken before opening, so an equal size at the end shows that opening and closing added no
  // lasting entry.
  size_t flags = orvix::CollectingManager::Ins()->allowFlags.size();
  Open();
  EXPECT_FALSE(AllowCollect());
  // The block is a narrow one: collecting in popups stays allowed while the widget is open.
  EXPECT_TRUE(orvix::CollectingManager::Ins()->AllowPopupCollect());
  Close();
  EXPECT_TRUE(AllowCollect());
  EXPECT_EQ(orvix::CollectingManager::Ins()->allowFlags.size(), flags);
}

// The shipped free-coins popup: the video button grants through the widget, and its badge counts the claims.
class FreeCoinsPopupTest : public ads_game_test::AdsGameTest {
 protected:
  void SetUp() override {
    AdsGameTest::SetUp();
    StartAds();
    engine::time::SetNow(engine::DateTime::FromCivil(2026, 3, 2, 10, 0), 0);
    UserProperty::SetVip(0);
    // The scene holds just a canvas and a registry, while the popup itself comes from the shipped
    // template, so the tests cover its real wiring.
    WriteContent("scenes/free_coins.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
        {"type": "PopupRegistry", "popups": [{"name": "FreeCoins", "template": "ads/free_coins"}]}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("free_coins"));
    Frame();
    Coin::SetValue(100);
    orvix::BasePopup::Show("FreeCoins", orvix::PopupShowMethod::NO_QUEUE);
    // The popup is given time to open before the widget inside it is looked up.
    Seconds(2);
    widget_ = engine::World::Get().FindComponent<UICurrencyAdsReward>();
    ASSERT_NE(widget_, nullptr);
  }
  // Taps the video button, and the ad runs to its end or is closed early.
  void WatchVideo(bool toTheEnd) {
    // Closing an ad uses the unit up, so one is loaded for each viewing and before the tap that
    // asks for it.
    Rewarded().LoadAd();
    widget_->adsButton->Click();
    Frame();
    Rewarded().Open();
    // The reward has to come before the close; a close without it is what a player who stops early
    // causes.
    if (toTheEnd) Rewarded().Reward();
    Rewarded().Close();
    // The outcome is read a few frames after the ad has closed, not inside its callbacks.
    Frame(3);
  }
  static ads_test::TestUnit& Rewarded() { return UnitOf(AdsType::REWARDED); }
  std::string Left() const { return widget_->adsAmountText->GetText(); }

  UICurrencyAdsReward* widget_ = nullptr;
};

TEST_F(FreeCoinsPopupTest, AWatchedVideoGrantsTheCoinsAndOneClosedEarlyDoesNot) {
  EXPECT_EQ(Left(), "3");
  WatchVideo(false);
  // Closing early costs nothing either: the coins stay at 100 and the badge stays at 3, so the
  // claim can still be used.
  EXPECT_EQ(Coin::Value(), 100);
  EXPECT_EQ(Left(), "3");
  WatchVideo(true);
  EXPECT_EQ(Coin::Value(), 125);
  EXPECT_EQ(Left(), "2");
  // Two more videos use up the last claims, 125 + 2 * 25 = 175, and the nodes change over.
  WatchVideo(true);
  WatchVideo(true);
  EXPECT_EQ(Coin::Value(), 175);
  EXPECT_FALSE(widget_->AdsNotAmountNode->ActiveSelf());
  EXPECT_TRUE(widget_->AdsNotReadyNode->ActiveSelf());
}

TEST_F(FreeCoinsPopupTest, ItsAdSlotShowsOnlyToPlayersWhoSeeAds) {
  auto* popup = engine::World::Get().FindComponent<UIAdsPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->adsNode->ActiveSelf());
  // The container's size goes with the slot: it has one size with the ad and another without, so a
  // hidden slot leaves no gap.
  EXPECT_EQ(popup->containerRect->SizeDelta(), popup->adsSize);
  popup->Hide();
  Seconds(1);
  // VIP changes between two showings because the slot is decided as the popup shows. The popup is
  // then looked up afresh, so the checks read the one now on screen.
  UserProperty::SetVip(1);
  orvix::BasePopup::Show("FreeCoins", orvix::PopupShowMethod::NO_QUEUE);
  Seconds(2);
  popup = engine::World::Get().FindComponent<UIAdsPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->adsNode->ActiveSelf());
  EXPECT_EQ(popup->containerRect->SizeDelta(), popup->noAdsSize);
}

}  // namespace
}  // namespace game

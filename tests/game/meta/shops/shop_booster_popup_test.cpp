/*
 * Checks what the booster popup offers, what it charges and what it grants. Its terms come from
 * the fixture's remote values: economic_flow picks the whole pack or a single booster, while
 * hint_cost and hint_amount give the pack's price and size. The tests set them before Open, then
 * press a button or call the ad method, let the popup settle and compare the coin and hint
 * balances.
 */
#include "game/meta/shops/shop_booster_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene_object.h"
#include "game/meta/shops/shops_fixture.h"
#include "game/state/currency_facade.h"

namespace game {
namespace {

constexpr int kHintId = 1004;
constexpr int kCoinId = 1001;

class ShopBoosterPopupTest : public shops_test::ShopsTest {
 protected:
  // A handle: the popup is destroyed once it has closed.
  engine::Handle<ShopBoosterPopup> Open(int currencyId) {
    engine::Handle<ShopBoosterPopup> popup(ShopBoosterPopup::Show(currencyId, "unused"));
    EXPECT_TRUE(popup);
    Settle();
    return popup;
  }
  static bool IsOpen(const engine::Handle<ShopBoosterPopup>& popup) {
    return popup && popup->Owner().ActiveInHierarchy();
  }
  static bool AdOffered(const ShopBoosterPopup& popup) { return popup.uIRewardAdsButton->Owner().ActiveSelf(); }
  // Tells the two price colours apart by green alone: red has none, white has it in full.
  static bool Red(const ShopBoosterPopup& popup) { return popup.costText->color.g == 0; }
};

TEST_F(ShopBoosterPopupTest, TheFlowSellsAPackForCoinsOrOneBoosterForCoinsOrAnAd) {
  remoteInts_ = {{"hint_cost", 100}, {"hint_amount", 3}};
  struct Case {
    int flow;
    const char* amount;
    const char* cost;
    bool ad;
  };
  // Flow 0 sells the pack of 3 for its full 100 coins. Flow 1 sells one booster for 100 / 3,
  // rounded down to 33, or for an ad.
  for (const Case& c : {Case{0, "+3", "100", false}, Case{1, "+1", "33", true}}) {
    remoteInts_["economic_flow"] = c.flow;
    engine::Handle<ShopBoosterPopup> popup = Open(kHintId);
    EXPECT_EQ(popup->BoostTrackingName(), "hint");
    EXPECT_EQ(popup->amountText->GetText(), c.amount) << c.flow;
    EXPECT_EQ(popup->costText->GetText(), c.cost) << c.flow;
    // Without a loaded rewarded ad the button keeps itself hidden, so only the hidden case shows here.
    if (!c.ad) EXPECT_FALSE(AdOffered(*popup)) << c.flow;
    popup->Hide();
    Settle();
  }
}

TEST_F(ShopBoosterPopupTest, BuyingTakesThePriceAddsThePackAndCloses) {
  remoteInts_ = {{"economic_flow", 0}, {"hint_cost", 100}, {"hint_amount", 3}};
  // More than the price, so the remainder shows exactly what was taken: 250 - 100 = 150.
  Coin::SetValue(250);
  Hint::SetValue(0);
  engine::Handle<ShopBoosterPopup> popup = Open(kHintId);
  popup->buyButton->Click();
  Settle();
  EXPECT_EQ(Coin::Value(), 150);
  EXPECT_EQ(Hint::Value(), 3);
  EXPECT_FALSE(IsOpen(popup));
}

TEST_F(ShopBoosterPopupTest, ShortOfCoinsNothingIsTakenAndThePriceTurnsWhiteWhenCoinsArrive) {
  remoteInts_ = {{"economic_flow", 0}, {"hint_cost", 100}, {"hint_amount", 3}};
  Coin::SetValue(40);
  Hint::SetValue(0);
  engine::Handle<ShopBoosterPopup> popup = Open(kHintId);
  EXPECT_TRUE(Red(*popup));
  popup->buyButton->Click();
  Settle();
  EXPECT_EQ(Coin::Value(), 40);
  EXPECT_EQ(Hint::Value(), 0);
  ASSERT_TRUE(IsOpen(popup));
  // 40 + 60 makes exactly 100, so a balance equal to the price is enough. No frame runs before the
  // next check, which means the colour has to change during AddValue itself.
  Coin::AddValue(60, true);
  EXPECT_FALSE(Red(*popup));
}

TEST_F(ShopBoosterPopupTest, AWatchedAdGrantsOneBoosterAndCloses) {
  remoteInts_ = {{"economic_flow", 1}, {"hint_cost", 100}, {"hint_amount", 3}};
  Coin::SetValue(0);
  Hint::SetValue(0);
  engine::Handle<ShopBoosterPopup> popup = Open(kHintId);
  // Calls the popup's ad method directly, since the button stays hidden here without a loaded ad.
  popup->BuyButtonAdClick();
  Settle();
  EXPECT_EQ(Hint::Value(), 1);
  EXPECT_EQ(Coin::Value(), 0);
  EXPECT_FALSE(IsOpen(popup));
}

// The single price divides the pack price by the pack size: a size below 1 sells nothing instead.
TEST_F(ShopBoosterPopupTest, APackSizeBelowOneInTheSingleFlowSellsNothing) {
  struct Case {
    int currencyId;
    int packSize;
    const char* trackingName;
  };
  // Covers a zero divisor, a negative size, and a currency that is no booster and so reports the
  // "default" tracking name.
  for (const Case& c : {Case{kHintId, 0, "hint"}, Case{kHintId, -2, "hint"}, Case{kCoinId, 0, "default"}}) {
    remoteInts_ = {{"economic_flow", 1}, {"hint_cost", 100}, {"hint_amount", c.packSize}};
    // Enough for the whole pack at 100, so a refusal comes from the pack size and not from a lack
    // of coins.
    Coin::SetValue(500);
    Hint::SetValue(0);
    engine::Handle<ShopBoosterPopup> popup = Open(c.currencyId);
    EXPECT_EQ(popup->BoostTrackingName(), c.trackingName);
    EXPECT_EQ(popup->Amount(), 0);
    EXPECT_FALSE(AdOffered(*popup));
    EXPECT_FALSE(popup->buyButton->interactable);
    // Both ways to buy are tried. The direct call goes past the hidden ad button, so the method
    // has to refuse by itself.
    popup->buyButton->Click();
    popup->BuyButtonAdClick();
    Settle();
    EXPECT_EQ(Coin::Value(), 500) << c.packSize;
    EXPECT_EQ(Hint::Value(), 0) << c.packSize;
    ASSERT_TRUE(IsOpen(popup));
    // Nothing was sold, so the popup is still up and has to be closed before the next case opens
    // its own.
    popup->Hide();
    Settle();
  }
}

TEST_F(ShopBoosterPopupTest, AnUnknownBoosterIsFreeAndEmptyInThePackFlow) {
  // The hint values are left out because the coin id doesn't use them; cost and amount both fall
  // back to 0.
  remoteInts_ = {{"economic_flow", 0}};
  engine::Handle<ShopBoosterPopup> popup = Open(kCoinId);
  EXPECT_EQ(popup->BoostTrackingName(), "default");
  EXPECT_EQ(popup->CostValue(), 0);
  EXPECT_EQ(popup->Amount(), 0);
}

}  // namespace
}  // namespace game

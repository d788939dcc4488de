/*
 * Opens the no-ads popup with and without its package and checks when it stays, closes at once or
 * closes after a purchase. What happens on opening depends on the vip property, so the tests set
 * it before they call Show.
 */
#include "game/meta/shops/no_ads_popup.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "framework/ads/packages/ui_iap_package.h"
#include "game/meta/shops/purchase_popup.h"
#include "game/meta/shops/shops_fixture.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"

namespace game {
namespace {

class NoAdsPopupTest : public shops_test::ShopsTest {
 protected:
  // An empty handle reads as closed and is never dereferenced. A popup object that still exists
  // counts as closed too when it is inactive or its popup handle is no longer visible.
  static bool IsOpen(const engine::Handle<NoAdsPopup>& popup) {
    return popup && popup->Owner().ActiveInHierarchy() && popup->PopupHandle().IsVisible();
  }
};

TEST_F(NoAdsPopupTest, TheFlagShowsOrHidesThePackage) {
  UserProperty::SetVip(0);
  for (bool withPackage : {true, false}) {
    engine::Handle<NoAdsPopup> popup(NoAdsPopup::Show(withPackage));
    Settle();
    ASSERT_TRUE(IsOpen(popup));
    EXPECT_EQ(popup->purchaseNode->ActiveSelf(), withPackage);
    // Each pass closes its popup and lets it settle, so the second Show doesn't meet the first
    // popup.
    popup->Hide();
    Settle();
  }
}

TEST_F(NoAdsPopupTest, APlayerWithoutAdsSeesItCloseAtOnce) {
  UserProperty::SetVip(1);
  engine::Handle<NoAdsPopup> popup(NoAdsPopup::Show(true));
  Settle();
  EXPECT_FALSE(IsOpen(popup));
}

// Taking the package it shows sets the no-ads stat: the popup goes while the thank-you note is up.
TEST_F(NoAdsPopupTest, TakingTheNoAdsPackageClosesIt) {
  UserProperty::SetVip(0);
  engine::Handle<NoAdsPopup> popup(NoAdsPopup::Show(true));
  Settle();
  ASSERT_TRUE(IsOpen(popup));
  // The bonus is checked as a difference from this balance, so the coins the player starts with
  // don't matter.
  double coins = Coin::Value();
  popup->purchaseNode->GetComponent<orvix::UIIAPPackage>()->purchaseButton->Click();
  Settle();
  EXPECT_EQ(UserProperty::Vip().AsInt(), 1);
  EXPECT_FALSE(IsOpen(popup));
  EXPECT_NE(PurchasePopup::ins(), nullptr);
  EXPECT_EQ(Coin::Value() - coins, 50) << "the vip bonus comes with it";
}

}  // namespace
}  // namespace game

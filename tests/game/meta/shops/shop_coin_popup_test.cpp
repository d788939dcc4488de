/*
 * Opens the coin shop as if from home or from a level and checks how it closes, when its list may
 * scroll, and that a dismissal without a shop does no harm. ShopCoinPopup::ins() gives the open
 * shop and is null again once a dismissed one has settled.
 */
#include "game/meta/shops/shop_coin_popup.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "framework/ads/packages/ui_iap_package.h"
#include "game/meta/shops/purchase_popup.h"
#include "game/meta/shops/shops_fixture.h"
#include "game/state/currency_facade.h"

namespace game {
namespace {

class ShopCoinPopupTest : public shops_test::ShopsTest {
 protected:
  static bool IsOpen(const engine::Handle<ShopCoinPopup>& popup) { return popup && popup->Owner().ActiveInHierarchy(); }
  // The name must be that of a package in the shop's list, as the lookup result is dereferenced
  // without a check.
  static orvix::UIIAPPackage& Package(ShopCoinPopup& popup, const char* name) {
    return *popup.Owner().Find(std::string("Panel/Body/List/Content/") + name)->GetComponent<orvix::UIIAPPackage>();
  }
};

// From home the shop goes once the thank-you note for a package is closed; in a level it stays for another.
TEST_F(ShopCoinPopupTest, TakingAPackageClosesTheShopOnlyWhenItWasOpenedOutsideALevel) {
  for (bool ingame : {false, true}) {
    SCOPED_TRACE(ingame);
    // Reset in each pass, or the second one would end at 1000 coins instead of 500.
    Coin::SetValue(0);
    engine::Handle<ShopCoinPopup> popup(ShopCoinPopup::Show(ingame));
    ASSERT_TRUE(popup);
    EXPECT_EQ(ShopCoinPopup::ins(), popup.Get());
    EXPECT_EQ(popup->IsShopIngame(), ingame);
    Settle();
    Package(*popup, "CoinsS").purchaseButton->Click();
    Settle();
    EXPECT_EQ(Coin::Value(), 500);
    ASSERT_NE(PurchasePopup::ins(), nullptr);
    EXPECT_TRUE(IsOpen(popup)) << "the shop waits behind the thank-you note";
    PurchasePopup::Dismiss();
    Settle();
    // Closing the note decides it: the shop from home goes along with the note, while the one in a
    // level stays open.
    EXPECT_EQ(IsOpen(popup), ingame);
    // Closes the shop that stayed in the level pass; in the home pass it has already gone.
    ShopCoinPopup::Dismiss();
    Settle();
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(ShopCoinPopup::ins(), nullptr);
  }
}

TEST_F(ShopCoinPopupTest, TheListScrollsOnlyOnceTheOpeningHasFinished) {
  engine::Handle<ShopCoinPopup> popup(ShopCoinPopup::Show(false));
  // Two frames in, the opening is still under way, so scrolling and inertia are both off until
  // Settle has let it finish.
  Frame(2);
  ASSERT_TRUE(popup->scroll);
  EXPECT_FALSE(popup->scroll->vertical);
  EXPECT_FALSE(popup->scroll->inertia);
  Settle();
  EXPECT_TRUE(popup->scroll->vertical);
  EXPECT_TRUE(popup->scroll->inertia);
}

TEST_F(ShopCoinPopupTest, DismissWithoutAShopDoesNothing) {
  ShopCoinPopup::Dismiss();
  EXPECT_EQ(ShopCoinPopup::ins(), nullptr);
}

}  // namespace
}  // namespace game

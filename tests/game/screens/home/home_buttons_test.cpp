/*
 * Taps the buttons of the home screen and checks the popup, visibility or time scale that results.
 * Popup tests wait for the opening or closing to finish and then look for a visible popup of the
 * expected type. Other tests change what a button depends on, such as the VIP stat, the day's shop
 * or the selected profile, and check whether it is shown. The counter buttons share one static
 * event per kind, so one event reaches several of them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/time.h"
#include "engine/surfaces/popup.h"
#include "framework/startup/global_config.h"
#include "framework/startup/profile_config.h"
#include "game/meta/settings/rating_popup.h"
#include "game/meta/settings/setting_popup.h"
#include "game/meta/shops/no_ads_popup.h"
#include "game/meta/shops/shop_coin_popup.h"
#include "game/screens/home/home_fixture.h"
#include "game/screens/home/ui_cheat_button.h"
#include "game/screens/home/ui_coin_button.h"
#include "game/screens/home/ui_decor_button.h"
#include "game/screens/home/ui_remove_ads_button.h"
#include "game/screens/home/ui_setting_button.h"
#include "game/screens/home/ui_special_offer_button.h"
#include "game/screens/home/ui_time_scale_cheat_button.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

class HomeButtonsTest : public home_test::HomeTest {
 protected:
  template <typename T>
  static T* Open() {
    // Closed popups may still exist in the world, so finding the component is not enough: the
    // first one whose popup is visible is returned, or null if there is none.
    for (T* popup : engine::World::Get().FindComponents<T>(true)) {
      // The template keyword is needed because the type of popup depends on T. Without it the
      // compiler would read the angle bracket as a comparison.
      if (popup->Owner().template GetComponent<engine::Popup>()->IsVisible()) return popup;
    }
    return nullptr;
  }
  // Long enough for any popup to finish opening or closing.
  void Settle() { Frame(40); }
};

TEST_F(HomeButtonsTest, TheCoinButtonOpensTheShopAwayFromALevel) {
  UICoinButton& coin = Make<UICoinButton>("Coin", true);
  // There is no shop popup at all before the tap, so the instance found afterwards was brought in
  // by the button.
  ASSERT_EQ(ShopCoinPopup::ins(), nullptr);

  Tap(coin);
  Settle();

  ASSERT_NE(ShopCoinPopup::ins(), nullptr);
  EXPECT_NE(Open<ShopCoinPopup>(), nullptr);
  EXPECT_FALSE(ShopCoinPopup::ins()->IsShopIngame());
}

TEST_F(HomeButtonsTest, TheRemoveAdsButtonOpensTheOfferWithOrWithoutThePackageAsItIsSet) {
  UIRemoveAdsButton& button = Make<UIRemoveAdsButton>("NoAds");
  for (bool withPackage : {false, true}) {
    SCOPED_TRACE(withPackage);
    // The flag is changed on the same button between the two taps, so it has to be read at each
    // tap and not once when the button is made.
    button.isShowPurchase = withPackage;
    Tap(button);
    Settle();
    NoAdsPopup* popup = Open<NoAdsPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->purchaseNode);
    EXPECT_EQ(popup->purchaseNode->ActiveSelf(), withPackage);
    // The popup is closed and given time to finish, so that the next round cannot mistake it for a
    // newly opened one.
    popup->Hide();
    Settle();
  }
}

TEST_F(HomeButtonsTest, TheSettingsButtonOpensTheSettingsOfItsView) {
  UISettingButton& button = Make<UISettingButton>("Setting", true);
  ASSERT_EQ(Open<SettingPopup>(), nullptr);

  Tap(button);
  Settle();

  SettingPopup* popup = Open<SettingPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->InGame());
}

TEST_F(HomeButtonsTest, ALandingIconPulsesEveryEnabledButtonOfItsCounter) {
  UICoinButton& coin = Make<UICoinButton>("Coin", true);
  UICoinButton& second = Make<UICoinButton>("SecondCoin", true);
  UICoinButton& hidden = Make<UICoinButton>("HiddenCoin", true);
  UIDecorButton& decor = Make<UIDecorButton>("Decor", true);
  // Only the component is disabled and the object stays active, so an unchanged scale means that
  // the event was not heard.
  hidden.SetEnabled(false);

  // One static event serves both enabled coin buttons. After 12 frames they are near the peak of
  // 1.2, and by the last check the coin has come back to 1.
  UICoinButton::onCoinAnimDone().Raise();
  Frame(12);

  EXPECT_NEAR(coin.Owner().LocalScale().x, 1.2f, 0.01f);
  EXPECT_NEAR(second.Owner().LocalScale().x, 1.2f, 0.01f);
  EXPECT_EQ(hidden.Owner().LocalScale().x, 1);
  EXPECT_EQ(decor.Owner().LocalScale().x, 1) << "a coin landing is not the decor's";
  UIDecorButton::onDecorAnimDone().Raise();
  Frame(12);
  EXPECT_NEAR(decor.Owner().LocalScale().x, 1.2f, 0.01f);
  Frame(30);
  EXPECT_NEAR(coin.Owner().LocalScale().x, 1, 1e-4f);
}

TEST_F(HomeButtonsTest, TheRemoveAdsButtonGoesTheMomentAdRemovalIsBought) {
  UIRemoveAdsButton& button = Make<UIRemoveAdsButton>("NoAds");
  ASSERT_TRUE(button.Owner().ActiveSelf());
  ASSERT_TRUE(button.Button());

  UserProperty::SetVip(orvix::StatValue(1));
  // No frame runs between the purchase and this check, so the button has to react to the change of
  // the stat itself.
  EXPECT_FALSE(button.Owner().ActiveSelf());
}

TEST_F(HomeButtonsTest, TheSpecialOfferButtonShowsOnlyWhileTheDaysOfferIsOnSale) {
  UserSaveData& record = *UserSaveData::Ins();
  // The deadline already lies five seconds in the past, so while the next checks expect a hidden
  // button, the missing offer is the reason and not the time.
  record.showSpecialOfferTime->SetLocalTime(engine::time::Now().AddSeconds(-5));
  UISpecialOfferButton& button = Make<UISpecialOfferButton>("Offer", true);
  // The button decides on its visibility when it is enabled. If it has hidden itself, the first
  // call changes nothing and the second enables it again, which repeats the decision with the
  // current record.
  auto reenable = [&button] {
    button.Owner().SetActive(false);
    button.Owner().SetActive(true);
  };
  EXPECT_FALSE(button.Owner().ActiveSelf()) << "a new player has no day's shop, so nothing to offer";

  record.todayShop = std::make_shared<ShopConfig>();
  reenable();
  EXPECT_FALSE(button.Owner().ActiveSelf()) << "a day's shop without a package";

  record.todayShop->shopElements.push_back(std::make_shared<ShopElement>());
  reenable();
  EXPECT_FALSE(button.Owner().ActiveSelf()) << "a first element that names no package";

  // A package on the first element is the last condition: there is now a day's shop, an element in
  // it, a package id and a deadline that has passed.
  record.todayShop->shopElements.front()->packageId = orvix::IAPPackageId::From(5101);
  reenable();
  EXPECT_TRUE(button.Owner().ActiveSelf());

  // Today's offer bought: the deadline moves to the next midnight.
  record.showSpecialOfferTime->SetLocalTime(engine::time::Now().AddSeconds(3600));
  reenable();
  EXPECT_FALSE(button.Owner().ActiveSelf());
}

TEST_F(HomeButtonsTest, WithCheatsTheTimeButtonFreezesTheGameAndASecondTapRestoresItsScale) {
  auto profile = std::make_shared<orvix::ProfileConfig>("Developer");
  profile->cheatEnabled = true;
  // The profile is selected before the buttons are made, so they find cheats allowed from the
  // start.
  orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
  UICheatButton& cheat = Make<UICheatButton>("Cheat", true);
  engine::SceneObject& panel = testing_support::Find("Canvas").AddChild("Panel");
  panel.SetActive(false);
  cheat.cheatContainer = engine::Handle<engine::SceneObject>(panel);
  UITimeScaleCheatButton& clock = Make<UITimeScaleCheatButton>("Clock", true);
  // 0.5 differs from the normal scale of 1, so the second tap shows that the button restores the
  // value of its own field.
  clock.timeScale = 0.5f;

  ASSERT_TRUE(clock.Owner().ActiveSelf());
  Tap(clock);
  EXPECT_EQ(engine::time::Scale(), 0);
  Tap(clock);
  EXPECT_EQ(engine::time::Scale(), 0.5f);
  Tap(cheat);
  EXPECT_TRUE(panel.ActiveSelf());
  Tap(cheat);
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(HomeButtonsTest, WithoutCheatsNeitherDeveloperButtonIsOnScreen) {
  orvix::GlobalConfig::Ins()->SetSelectedProfile(std::make_shared<orvix::ProfileConfig>("Release"));
  Make<UICheatButton>("Cheat", true);
  UITimeScaleCheatButton& clock = Make<UITimeScaleCheatButton>("Clock", true);
  Frame();

  // The cheat button is looked up by its path and must not be found, while the clock still exists
  // and is merely inactive.
  EXPECT_FALSE(engine::World::Get().FindObject("Canvas/Cheat"));
  EXPECT_FALSE(clock.Owner().ActiveSelf());
  // Tapping the hidden clock must leave the scale at 1. With a toggle attached, the first tap
  // would have set it to 0.
  Tap(clock);
  EXPECT_EQ(engine::time::Scale(), 1) << "no toggle was added";
}

}  // namespace
}  // namespace game

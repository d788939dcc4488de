/*
 * Checks what follows once a package is granted: the fixture's Grant stores the product id in the
 * purchase handler and notifies the game broker, the listener in the scene reacts, and a thank-you
 * note opens. Closing that note allows collecting again and announces the success, so the tests
 * settle once after the grant and once more after the dismissal. The popup test at the end shows
 * the note directly, without a grant, to cover its success and collect flags.
 */
#include "game/meta/shops/ui_purchase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/locale/localization.h"
#include "engine/scene/scene_object.h"
#include "framework/panels/collect/collecting_manager.h"
#include "game/game_test.h"
#include "game/level/config/meta_records.h"
#include "game/meta/shops/purchase_popup.h"
#include "game/meta/shops/shops_fixture.h"
#include "game/state/currency_facade.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

class UIPurchaseTest : public shops_test::ShopsTest {
 protected:
  // The day's shop sells the special package.
  static void StockTodayShop() {
    // Builds a new shop that holds exactly one package, 5102, which the fixture's content ties to
    // p.special.
    auto element = std::make_shared<ShopElement>();
    element->packageId = orvix::IAPPackageId::From(5102);
    UserSaveData::Ins()->todayShop = std::make_shared<ShopConfig>();
    UserSaveData::Ins()->todayShop->shopElements.push_back(element);
  }
  // Grants the package, checks the thank-you note and closes it.
  void GrantAndClose(const std::string& productId) {
    Grant(productId);
    Settle();
    PurchasePopup* popup = PurchasePopup::ins();
    // A fatal failure leaves just this helper; the calling test goes on with its next line.
    ASSERT_NE(popup, nullptr) << productId;
    EXPECT_EQ(popup->titleText->GetText(), "Thank you");
    EXPECT_EQ(popup->messText->GetText(), "Item was successfully purchased.");
    // The note is made of terms, so it follows a change of language while it is open.
    engine::Localization::Get().SetCurrentLanguage("de");
    EXPECT_EQ(popup->titleText->GetText(), "Danke");
    // Switched back because the next call compares the English words again.
    engine::Localization::Get().SetCurrentLanguage("en");
    PurchasePopup::Dismiss();
    Settle();
    EXPECT_EQ(PurchasePopup::ins(), nullptr);
  }
};

TEST_F(UIPurchaseTest, OnlyTheFirstNonConsumablePackageAddsTheVipBonusEachTimeItIsGranted) {
  struct Case {
    const char* productId;
    double coins;
  };
  // p.noads comes twice to show that its 50 coins are not a one-time gift. p.coins expects 0
  // although its content lists 500 coins: Grant acts after the package layer and pays no rewards,
  // so the difference measures the bonus alone. p.other is non-consumable too, but not the first
  // one.
  for (const Case& c : {Case{"p.noads", 50}, Case{"p.noads", 50}, Case{"p.coins", 0}, Case{"p.other", 0}}) {
    double before = Coin::Value();
    GrantAndClose(c.productId);
    EXPECT_EQ(Coin::Value() - before, c.coins) << c.productId;
  }
}

TEST_F(UIPurchaseTest, ASpecialPackageOfTheDaysShopIsBookedOnceAndStartsTheOfferTimer) {
  StockTodayShop();
  UserSaveData& record = *UserSaveData::Ins();
  // The timer must have run out beforehand, or the check after the grants could not show that a
  // purchase started it.
  ASSERT_TRUE(UserSaveData::RunOut(record.showSpecialOfferTime));

  // The second grant of the same package must not add a second entry, and p.coins, which is not in
  // the day's shop, must not add one either.
  GrantAndClose("p.special");
  GrantAndClose("p.special");
  GrantAndClose("p.coins");

  ASSERT_TRUE(record.specialIAPLimits);
  EXPECT_EQ(*record.specialIAPLimits, std::vector<std::string>{"p.special"});
  EXPECT_FALSE(UserSaveData::RunOut(record.showSpecialOfferTime));
  // A range rather than an exact value, because part of the day, 24 * 3600 = 86400 seconds, may
  // have passed already.
  EXPECT_GT(record.showSpecialOfferTime->DiffSeconds(), 0);
  EXPECT_LE(record.showSpecialOfferTime->DiffSeconds(), 24 * 3600);
}

// Without a day's shop only the special-offer booking is skipped: the bonus and the note still follow.
TEST_F(UIPurchaseTest, WithoutADaysShopTheRestOfThePurchaseStillHappens) {
  UserSaveData::Ins()->todayShop = nullptr;
  double before = Coin::Value();
  GrantAndClose("p.noads");
  EXPECT_EQ(Coin::Value() - before, 50);
  // An unset list and an empty one both mean that nothing was booked; the first test keeps an
  // unset list from being dereferenced.
  EXPECT_FALSE(UserSaveData::Ins()->specialIAPLimits && !UserSaveData::Ins()->specialIAPLimits->empty());
}

TEST_F(UIPurchaseTest, ClosingTheNoteAllowsCollectingAgainAndAnnouncesTheSuccess) {
  int announced = 0;
  // The listener holds a reference to a local, so it is registered under this test as owner and
  // removed again before the local ends.
  PurchaseHandler::onPurchaseSuccess().Add([&] { ++announced; }, engine::ListenerOwner::Key(this));
  // Switched off beforehand, so that the true at the end shows a change made by closing the note.
  orvix::CollectingManager::Ins()->SetAllowCollect(false);
  Grant("p.coins");
  Settle();
  EXPECT_FALSE(orvix::CollectingManager::Ins()->AllowCollect());
  EXPECT_EQ(announced, 0);
  PurchasePopup::Dismiss();
  Settle();
  EXPECT_TRUE(orvix::CollectingManager::Ins()->AllowCollect());
  EXPECT_EQ(announced, 1);
  PurchaseHandler::onPurchaseSuccess().RemoveOwner(this);
}

TEST_F(UIPurchaseTest, ADisabledListenerIgnoresGrants) {
  // Disables the component but not its object, so the purchase handler beside it stays as it was
  // and the grant is still sent.
  testing_support::Find("Purchases").GetComponent<UIPurchase>()->SetEnabled(false);
  double before = Coin::Value();
  Grant("p.noads");
  Settle();
  EXPECT_EQ(PurchasePopup::ins(), nullptr);
  EXPECT_EQ(Coin::Value(), before);
}

using PurchasePopupTest = shops_test::ShopsTest;

TEST_F(PurchasePopupTest, AFailureShowsTheCrossAndANoteWithoutCollectAnnouncesNothing) {
  int announced = 0;
  PurchaseHandler::onPurchaseSuccess().Add([&] { ++announced; }, engine::ListenerOwner::Key(this));
  struct Case {
    bool success;
    bool collect;
  };
  // The two flags work apart: the cross follows success, the announcement follows collect. The
  // middle case shows it, with no cross and yet no announcement.
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
    announced = 0;
    bool hidden = false;
    PurchasePopup* popup = PurchasePopup::Show("Oops", "Nothing was bought.", c.success, c.collect);
    ASSERT_NE(popup, nullptr);
    // The callback refers to a local of this round, which is why the popup is closed and settled
    // before the round ends.
    popup->onHide = [&] { hidden = true; };
    Settle();
    ASSERT_EQ(PurchasePopup::ins(), popup);
    EXPECT_EQ(popup->titleText->GetText(), "Oops");
    EXPECT_EQ(popup->messText->GetText(), "Nothing was bought.");
    EXPECT_EQ(popup->xIcon->Owner().ActiveSelf(), !c.success);
    popup->okButton->Click();
    Settle();
    EXPECT_TRUE(hidden);
    EXPECT_EQ(announced, c.collect ? 1 : 0) << c.success << c.collect;
    EXPECT_EQ(PurchasePopup::ins(), nullptr);
  }
  PurchaseHandler::onPurchaseSuccess().RemoveOwner(this);
}

}  // namespace
}  // namespace game

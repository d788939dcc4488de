/*
 * Exercises the package widgets through their whole path: a test writes a JSON template,
 * instantiates it, runs frames until prices are ready, then checks texts, active child nodes and
 * the coin balance. PackageWidget builds the tree whose child names the assertions look up, and
 * Fixed instantiates it bound to a package id. State then changes through a button click, a direct
 * ConsumePackage call or a moved clock, and the same widget is read again. Packages and balance
 * come from the PackageTest fixture, so the expected titles, prices and amounts depend on what it
 * sets up.
 */
#include "framework/ads/packages/ui_iap_package.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/ads/packages/iap_package_process.h"
#include "framework/ads/packages/package_fixture.h"
#include "framework/ads/packages/ui_iap_button.h"
#include "framework/ads/packages/ui_iap_package_group.h"
#include "framework/ads/packages/ui_iap_package_group_refresh_time.h"
#include "logged_errors.h"

namespace orvix {
namespace {

using engine::SceneObject;

// Pastes raw JSON fragments together, so `components` and `children` must be comma-separated
// objects without the surrounding brackets. RectTransform is put in front of whatever is passed,
// and an empty `children` leaves the key out.
std::string Node(const std::string& name, const std::string& components = "", const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"})" +
         (components.empty() ? "" : ", " + components) + "]" +
         (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}
const std::string kText = R"({"type": "Text"})";
const std::string kImage = R"({"type": "Image"})";

// A package widget with every part; `fields` adds to its component.
std::string PackageWidget(const std::string& fields) {
  // These values are paths from the widget to its children, so "Sale/Text" reaches the Text nested
  // under Sale. decorNode and decorBackground both name Decor, which is why that one child needs
  // an Image as well as being switched on and off.
  std::string widget =
      R"({"type": "UIIAPPackage", "icon": "Icon", "purchaseButton": "Buy", "titleText": "Title",
    "descriptionText": "Desc", "priceText": "Price", "oldPriceText": "OldPrice", "rewards": "Rewards",
    "quantityText": "Quantity", "promotionNode": "Promo", "promotionIcon": "PromoIcon",
    "promotionDescriptionText": "PromoDesc", "saleOffNode": "Sale", "saleOffText": "Sale/Text", "decorNode": "Decor",
    "decorBackground": "Decor", "decorText": "Decor/Text", "freeNode": "Free", "freeNotifyNode": "FreeNotify",
    "outStockNode": "SoldOut", "x2Node": "X2")" +
      (fields.empty() ? "" : ", " + fields) + "}";
  // The names here must match the paths given above; renaming a child means changing both places
  // and the assertions that look it up.
  return Node("Package", widget,
              Node("Icon", kImage) + "," + Node("Buy", kImage + R"(, {"type": "Button"})") + "," +
                  Node("Title", kText) + "," + Node("Desc", kText) + "," + Node("Price", kText) + "," +
                  Node("OldPrice", kText) + "," +
                  Node("Rewards", R"({"type": "UIRewardDetail"})", R"({"template": "test/reward_cell"})") + "," +
                  Node("Quantity", kText) + "," + Node("Promo") + "," + Node("PromoIcon", kImage) + "," +
                  Node("PromoDesc", kText) + "," + Node("Sale", "", Node("Text", kText)) + "," +
                  Node("Decor", kImage, Node("Text", kText)) + "," + Node("Free") + "," + Node("FreeNotify") + "," +
                  Node("SoldOut") + "," + Node("X2"));
}

class UIIAPPackageTest : public packages_test::PackageTest {
 protected:
  // The template written here has no packageId; it serves the test that hands over its package
  // with SetData.
  void SetUp() override {
    PackageTest::SetUp();
    WriteContent("templates/test/package.json", PackageWidget(""));
  }
  // A widget that finds its package itself, once the price list is ready.
  UIIAPPackage& Fixed(int packageId, const std::string& fields = "") {
    // The id is part of the template name, so a second call with the same id writes over the first
    // template. The widget made earlier is already instantiated and can still be checked.
    WriteContent("templates/test/fixed" + std::to_string(packageId) + ".json",
                 PackageWidget(R"("packageId": {"id": )" + std::to_string(packageId) + "}" +
                               (fields.empty() ? "" : ", " + fields)));
    auto& widget = *engine::scene::Instantiate("test/fixed" + std::to_string(packageId)).GetComponent<UIIAPPackage>();
    // The first test sees nothing after one frame and a drawn widget after three more, so four
    // frames cover the wait for prices.
    Frame(4);
    return widget;
  }
  static std::string TextOf(const UIIAPPackage& widget, const std::string& child) {
    return rewards_test::TextOf(widget.Owner(), child);
  }
  // Find's result is dereferenced directly, so the path must exist in the template.
  static bool Shown(const UIIAPPackage& widget, const std::string& child) {
    return widget.Owner().Find(child)->ActiveSelf();
  }
};

TEST_F(UIIAPPackageTest, APackageShowsOnceThePricesAreReadyAndLosesItsDoublingMarkAfterTheFirstTake) {
  WriteContent("templates/test/early.json", PackageWidget(R"("packageId": {"id": 5101})"));
  auto& widget = *engine::scene::Instantiate("test/early").GetComponent<UIIAPPackage>();
  Frame();
  EXPECT_EQ(TextOf(widget, "Title"), "") << "nothing is drawn before the store has priced anything";
  Frame(3);
  EXPECT_EQ(TextOf(widget, "Title"), "Pile of Coins");
  EXPECT_EQ(TextOf(widget, "Price"), "$0.99");
  // A priced package can be pressed; the unpriced one in the next test is the counterpart.
  EXPECT_TRUE(widget.purchaseButton->interactable);
  EXPECT_TRUE(Shown(widget, "X2"));
  // The widget prints a quantity of -1 as it is, and both clicks below still go through with it.
  EXPECT_EQ(TextOf(widget, "Quantity"), "-1");
  EXPECT_EQ(rewards_test::TextOf(widget.rewards->UIRewards()[0]->Owner(), "Amount"), "500");
  EXPECT_FALSE(Shown(widget, "Free"));
  EXPECT_FALSE(Shown(widget, "Promo"));
  EXPECT_FALSE(Shown(widget, "Sale"));
  EXPECT_FALSE(Shown(widget, "Decor"));

  // The callback holds a reference to this local, so it is meant to fire only while the test body
  // runs.
  int performed = 0;
  widget.onPerformPurchase = [&performed](UIIAPPackage&) { ++performed; };
  widget.purchaseButton->Click();
  // The doubled first take adds 2 x 500 and the second a plain 500. That gives 1200 and then 1700,
  // which fits a balance of 200 before the first click.
  EXPECT_EQ(Coins(), 1200);
  EXPECT_FALSE(Shown(widget, "X2"));
  widget.purchaseButton->Click();
  EXPECT_EQ(Coins(), 1700);
  EXPECT_EQ(performed, 2);
}

// Without a store price the title is still drawn, but the price node is hidden and the button is
// not interactable.
TEST_F(UIIAPPackageTest, APackageTheStoreDoesNotPriceShowsNoPriceAndCannotBePressed) {
  UIIAPPackage& widget = Fixed(5105);
  EXPECT_EQ(TextOf(widget, "Title"), "Mystery");
  EXPECT_FALSE(widget.purchaseButton->interactable);
  EXPECT_FALSE(Shown(widget, "Price"));
  // The click is sent anyway, to prove that a button which is not interactable starts no purchase.
  widget.purchaseButton->Click();
  EXPECT_EQ(Package(5105)->PurchaseCount(), 0);
}

// Package 5102 has a stock of one, so a single click takes the quantity from 1 to 0 and reaches
// the sold-out state.
TEST_F(UIIAPPackageTest, SaleDecorAndStockShowAndASoldOutPackageIsMarkedOrHidden) {
  UIIAPPackage& marked = Fixed(5102);
  EXPECT_TRUE(Shown(marked, "Sale"));
  EXPECT_EQ(TextOf(marked, "Sale/Text"), "20%");
  EXPECT_TRUE(Shown(marked, "Decor"));
  EXPECT_EQ(TextOf(marked, "Decor/Text"), "Best value");
  EXPECT_EQ(TextOf(marked, "Quantity"), "1");
  EXPECT_FALSE(Shown(marked, "SoldOut"));

  // This must be off before the click. Otherwise the widget would hide itself on becoming
  // unavailable, and the sold-out mark could not be checked on an active widget.
  marked.hideWhenUnavailable = false;
  marked.purchaseButton->Click();
  EXPECT_TRUE(marked.Owner().ActiveSelf());
  EXPECT_TRUE(Shown(marked, "SoldOut"));
  EXPECT_EQ(TextOf(marked, "Quantity"), "0");
  double coins = Coins();
  // Calls the handler directly instead of clicking, so the refusal has to come from the purchase
  // path and not from the button's interactable flag.
  marked.OnPurchaseClicked();
  EXPECT_EQ(Coins(), coins) << "a sold-out package is not granted again";

  // Created when the stock is already 0. hideWhenUnavailable is off, so hideWhenOutStock alone
  // must account for the hidden widget.
  UIIAPPackage& hidden = Fixed(5102, R"("hideWhenUnavailable": false, "hideWhenOutStock": true)");
  EXPECT_FALSE(hidden.Owner().ActiveSelf());
}

TEST_F(UIIAPPackageTest, AFreePackageShowsItsFreeMarksUntilItIsTaken) {
  // Keeps the widget on screen after the gift is taken, when FreeNotify must be off and SoldOut
  // on.
  UIIAPPackage& gift = Fixed(5104, R"("hideWhenUnavailable": false)");
  EXPECT_TRUE(Shown(gift, "Free"));
  EXPECT_TRUE(Shown(gift, "FreeNotify"));
  EXPECT_FALSE(Shown(gift, "Price"));
  gift.purchaseButton->Click();
  EXPECT_EQ(Coins(), 225);
  EXPECT_FALSE(Shown(gift, "FreeNotify"));
  EXPECT_TRUE(Shown(gift, "SoldOut"));
}

// While the promotion runs, Price holds the reduced amount and OldPrice the normal one. Afterwards
// the title and price fall back to the package's own, $2.99 in place of $1.49.
TEST_F(UIIAPPackageTest, APromotionShowsItsOwnTitleAndPriceAndRepaintsWithinASecondOfItsEnd) {
  UIIAPPackage& starter = Fixed(5103);
  EXPECT_EQ(TextOf(starter, "Title"), "Starter Sale");
  EXPECT_EQ(TextOf(starter, "Price"), "$1.49");
  EXPECT_TRUE(Shown(starter, "OldPrice"));
  EXPECT_EQ(TextOf(starter, "OldPrice"), "$2.99");
  EXPECT_TRUE(Shown(starter, "Promo"));
  // Stops the test here if there is no interval, because the last line dereferences it.
  ASSERT_NE(starter.GetTickInterval(), nullptr);

  // Moving the clock does not repaint by itself; the frames that follow let the tick interval fire
  // and notice that the promotion is over.
  SetClock(Now().AddSeconds(61));
  Frame(70);
  EXPECT_EQ(TextOf(starter, "Title"), "Starter Pack");
  EXPECT_EQ(TextOf(starter, "Price"), "$2.99");
  EXPECT_FALSE(Shown(starter, "Promo"));
  // Once the promotion is gone there is nothing left to wait for, so the interval must switch
  // itself off.
  EXPECT_FALSE(starter.GetTickInterval()->Enabled());
}

TEST_F(UIIAPPackageTest, AnUnknownPackageHidesTheWidgetAndSaysSo) {
  UIIAPPackage& widget = Fixed(9999);
  EXPECT_FALSE(widget.Owner().ActiveSelf());
  bool logged = false;
  // One matching warning is enough; unrelated warnings in the log do not matter.
  for (const std::string& line : testing_support::LoggedWarnings()) logged |= line.find("package 9999") != line.npos;
  EXPECT_TRUE(logged);
}

// Hiding must also end the subscription. The test changes the store while the widget is hidden,
// expects no reaction, then expects a fresh paint on activation.
TEST_F(UIIAPPackageTest, AWidgetFedByCodeStopsListeningWhileItHidesItself) {
  SceneObject& object = engine::scene::Instantiate("test/package");
  auto& widget = *object.GetComponent<UIIAPPackage>();
  Frame(4);
  widget.SetData(Package(5102));
  EXPECT_EQ(TextOf(widget, "Title"), "Chest of Coins");
  // The package is consumed without touching the widget, so the widget can learn of it only by
  // listening to the store.
  IAPPackageProcess::ConsumePackage(Package(5102), ProductType::Consumable);
  EXPECT_FALSE(object.ActiveSelf()) << "an unavailable package hides its widget";

  // Hidden, it no longer follows the store: its state stays as it was until it
  // is shown again.
  Package(5102)->quantity = 1;
  // Stock is back to 1, so a widget that still listened would have reason to show itself on this
  // notification.
  UserStore::Ins()->Notify({"5102"});
  EXPECT_FALSE(object.ActiveSelf());
  object.SetActive(true);
  EXPECT_TRUE(object.ActiveSelf());
  // Activation paints from the current stock of 1, not from the 0 seen when the widget hid itself.
  EXPECT_FALSE(Shown(widget, "SoldOut"));
}

TEST_F(UIIAPPackageTest, AGroupShowsItsActivePackagesPaidFirstThenFreeThenSoldOut) {
  // hideWhenUnavailable is off so that sold-out packages stay active and their place in the order
  // can be checked.
  WriteContent("templates/test/group.json",
               Node("Group", R"({"type": "UIIAPPackageGroup", "groupId": {"id": 5002}, "statusSort": true})",
                    PackageWidget(R"("hideWhenUnavailable": false)")));
  SceneObject& group = engine::scene::Instantiate("test/group");
  Frame(4);
  // Skips children that are being destroyed or are inactive, leaving the visible packages in child
  // order, which is the order the group sorted them into.
  auto titles = [&group] {
    std::vector<std::string> shown;
    for (const auto& child : group.Children()) {
      if (!child->IsDestroying() && child->ActiveSelf()) shown.push_back(rewards_test::TextOf(*child, "Title"));
    }
    return shown;
  };
  EXPECT_EQ(titles(), (std::vector<std::string>{"Starter Sale", "Mystery", ""})) << "the free gift writes no title";
  // Takes one paid and one free package, so the new order has to tell the two kinds of taken
  // package apart.
  IAPPackageProcess::ConsumePackage(Package(5105), ProductType::Consumable);
  IAPPackageProcess::ConsumePackage(Package(5104), ProductType::Consumable);
  Frame();
  std::vector<std::string> marks;
  for (const auto& child : group.Children()) {
    if (child->IsDestroying() || !child->ActiveSelf()) continue;
    // Free is tested before SoldOut, so a taken gift that shows both marks counts as "free". This
    // is what separates it from the sold-out paid package.
    marks.push_back(child->Find("Free")->ActiveSelf()      ? "free"
                    : child->Find("SoldOut")->ActiveSelf() ? "sold out"
                                                           : "paid");
  }
  EXPECT_EQ(marks, (std::vector<std::string>{"paid", "free", "sold out"})) << "sold-out paid packages go last";
}

// The field promotionPriceText is wired to the node Normal: during a promotion it shows the normal
// $2.99, while priceText shows the reduced $1.49.
TEST_F(UIIAPPackageTest, ABuyButtonShowsThePromotionPriceBesideTheNormalOneAndGrants) {
  WriteContent("templates/test/button.json",
               Node("Button", R"({"type": "Image"}, {"type": "Button"},
                    {"type": "UIIAPButton", "packageId": {"id": 5103}, "titleText": "Title",
                     "priceText": "Price", "promotionPriceText": "Normal"})",
                    Node("Title", kText) + "," + Node("Price", kText) + "," + Node("Normal", kText)));
  SceneObject& object = engine::scene::Instantiate("test/button");
  auto& button = *object.GetComponent<UIIAPButton>();
  Frame(4);
  EXPECT_EQ(rewards_test::TextOf(object, "Title"), "Starter Sale");
  EXPECT_EQ(rewards_test::TextOf(object, "Price"), "$1.49");
  EXPECT_EQ(rewards_test::TextOf(object, "Normal"), "$2.99");
  // During the promotion the button must sell the promotion's own product, otherwise the price
  // shown and the product bought would differ.
  EXPECT_EQ(button.ProductId(), "p.starter.sale");
  object.GetComponent<engine::Button>()->Click();
  EXPECT_EQ(Coins(), 300);

  // Handing over another package replaces the one from the template; 5105 has no store price, so
  // the button must become unpressable.
  button.SetData(Package(5105));
  EXPECT_FALSE(object.GetComponent<engine::Button>()->interactable);
}

TEST_F(UIIAPPackageTest, TheRefillCountDownShowsOnlyForARefillingGroup) {
  // The login update and its frames come before either widget is created, so both start from the
  // updated store.
  UserStore::Ins()->UpdateLogin();
  Frame(5);
  // Builds one widget per group id under its own template name. The path "." points timeText at
  // the Text on the countdown's own object.
  auto refill = [this](int groupId) -> UIIAPPackageGroupRefreshTime& {
    std::string name = "test/refill" + std::to_string(groupId);
    WriteContent("templates/" + name + ".json",
                 Node("Refill",
                      R"({"type": "UIIAPPackageGroupRefreshTime", "groupId": {"id": )" + std::to_string(groupId) +
                          R"(}, "refreshTime": "Time"})",
                      Node("Time", kText + R"(, {"type": "UICountDownTime", "timeText": "."})")));
    return *engine::scene::Instantiate(name).GetComponent<UIIAPPackageGroupRefreshTime>();
  };
  UIIAPPackageGroupRefreshTime& refilling = refill(5003);
  UIIAPPackageGroupRefreshTime& fixed = refill(5002);
  Frame(2);
  EXPECT_FALSE(fixed.Owner().ActiveSelf());
  // The countdown is read below, so the test stops here if the widget is hidden.
  ASSERT_TRUE(refilling.Owner().ActiveSelf());
  EXPECT_TRUE(refilling.refreshTime->Counting());
  // The countdown and the group are read separately while time runs, hence the tolerance of 2
  // seconds. The next check rules out two values that agree only because both are about zero.
  EXPECT_NEAR(refilling.refreshTime->Seconds(), refilling.group->LastSeconds(), 2);
  EXPECT_GT(refilling.refreshTime->Seconds(), 0);
}

}  // namespace
}  // namespace orvix

/*
 * Covers the price label, the star rating and the link button, each built from a template and
 * judged by its texts, colours, active flags and opened addresses. Prices are compared with the
 * player's currency, which the tests set directly, and the label is redrawn through its own calls.
 * The rating is driven by clicks on the stars and on the rate button. A global link handler
 * records addresses in place of opening them, and the fixture removes it afterwards because it
 * refers to the fixture.
 */
#include "framework/ui/prices/ui_price.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/localized_text.h"
#include "engine/device/link_opener.h"
#include "engine/scene/scene_loader.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/player_fixture.h"
#include "framework/ui/prices/ui_open_link_button.h"
#include "framework/ui/prices/ui_rating.h"

namespace orvix {
namespace {

constexpr int kCoin = 1001;

constexpr const char* kPrice = R"({"name": "Price", "components": [
  {"type": "RectTransform"}, {"type": "UIPrice", "icon": "Icon", "priceText": "Text"}],
 "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
              {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

// Builds one star whose number goes into both the object's name and its star value, so "Star3"
// reports 3. The "Filled" child is the part that is shown or hidden.
std::string Star(int star) {
  std::string n = std::to_string(star);
  return R"({"name": "Star)" + n + R"(", "components": [{"type": "RectTransform"}, {"type": "Image"},
    {"type": "Button"}, {"type": "UIRatingStar", "star": )" +
         n + R"(, "starNode": "Filled"}],
   "children": [{"name": "Filled", "components": [{"type": "RectTransform"}]}]})";
}

std::string Rating() {
  // The stars are listed from 1 to 5 under the names that Star gives them; a different name there
  // would break the paths.
  return R"({"name": "Rating", "components": [{"type": "RectTransform"},
    {"type": "UIRating", "stars": ["Star1", "Star2", "Star3", "Star4", "Star5"], "ratingButton": "Rate"}],
   "children": [)" +
         Star(1) + "," + Star(2) + "," + Star(3) + "," + Star(4) + "," + Star(5) +
         R"(, {"name": "Rate", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Link", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
      {"type": "UIOpenLinkButton", "link": {"url": "https://example.org/help"}}]}]})";
}

class UIPriceTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WriteContent("templates/test/price.json", kPrice);
    WriteContent("templates/test/rating.json", Rating());
    engine::SetLinkHandler([this](std::string_view url) { opened.emplace_back(url); });
  }
  void TearDown() override {
    engine::SetLinkHandler({});
    PlayerTest::TearDown();
  }
  // Each call makes a new widget, so a test can compare a fresh one with one already used.
  static UIPrice& Price() { return *engine::scene::Instantiate("test/price").GetComponent<UIPrice>(); }
  static void SetCoins(double coins) { UserCurrency::Get(kCoin)->SetValue(coins); }
  static std::string TextOf(const UIPrice& price) { return price.priceText->GetText(); }

  std::vector<std::string> opened;
};

TEST_F(UIPriceTest, APriceIsDrawnInTheCanPayColourFromTheExactAmountOn) {
  UIPrice& price = Price();
  auto cost = std::make_shared<PriceConfig>(kCoin, 150);
  // One coin short of 150, the nearest amount that must still read as too little.
  SetCoins(149);
  price.SetPrice(cost);
  EXPECT_EQ(price.currencyId.id, kCoin);
  EXPECT_EQ(TextOf(price), "150");
  EXPECT_EQ(price.priceText->color, price.cantPayColor);
  EXPECT_FALSE(price.UserCanPay());
  EXPECT_EQ(price.icon->Sprite(), "icon_coin");
  EXPECT_TRUE(price.icon->Owner().ActiveSelf());

  SetCoins(150);
  // The test asks for the redraw itself after changing the coins. With exactly 150 the price
  // counts as payable.
  price.UpdateUI();
  EXPECT_EQ(price.priceText->color, price.color);
  EXPECT_TRUE(price.UserCanPay());
}

TEST_F(UIPriceTest, AFreePriceReadsAsTheWordForFreeAndHidesTheIcon) {
  UIPrice& plain = Price();
  plain.SetPrice(std::make_shared<PriceConfig>(kCoin, 0));
  // This widget has no localised text, so the word is written straight into the label.
  EXPECT_EQ(TextOf(plain), "Free");
  EXPECT_FALSE(plain.icon->Owner().ActiveSelf());

  UIPrice& localised = Price();
  auto& loc = localised.priceText->Owner().AddComponent<engine::LocalizedText>();
  // Switched off first, so the check below proves that the free price is what turns it on.
  loc.SetEnabled(false);
  localised.SetPrice(std::make_shared<PriceConfig>(kCoin, 0));
  EXPECT_TRUE(loc.Enabled());
  EXPECT_EQ(loc.term.term, "TXT_FREE");
  // Going from free to an amount has to undo both changes: the term is switched off and the icon
  // is shown again.
  localised.SetPrice(std::make_shared<PriceConfig>(kCoin, 20));
  EXPECT_FALSE(loc.Enabled()) << "an amount is written by hand, not by the term";
  EXPECT_EQ(TextOf(localised), "20");
  EXPECT_TRUE(localised.icon->Owner().ActiveSelf());
}

TEST_F(UIPriceTest, LongAmountsKeepTheWidgetsDigitsAndPrecision) {
  struct Case {
    std::int64_t value;
    int precision;
    std::string shown;
  };
  // Long amounts are shortened to thousands and cut, not rounded: 1234567 is 1234.567 thousand,
  // which gives "1,234K" with no decimals and "1,234.5K" with one. 123456 is still written in
  // full.
  for (const Case& test : std::vector<Case>{{1234567, 0, "1,234K"}, {1234567, 1, "1,234.5K"}, {123456, 0, "123,456"}}) {
    UIPrice& price = Price();
    price.precision = test.precision;
    price.SetPrice(std::make_shared<PriceConfig>(kCoin, test.value));
    EXPECT_EQ(TextOf(price), test.shown);
  }
}

TEST_F(UIPriceTest, AnAmountShownByValueNeverChangesTheSharedPriceRecord) {
  UIPrice& price = Price();
  auto cost = std::make_shared<PriceConfig>(kCoin, 80);
  price.SetPrice(cost);
  // The widget shows 0 from a record of its own, so the shared one keeps its 80 for others who
  // hold it.
  price.SetPriceValue(0);
  EXPECT_EQ(TextOf(price), "Free");
  EXPECT_EQ(cost->value, 80);
  EXPECT_NE(price.GetPriceConfig(), cost);
  // Giving the shared record again replaces the widget's own value, and 80 is back.
  price.SetPrice(cost);
  EXPECT_EQ(TextOf(price), "80");

  UIPrice& unknown = Price();
  unknown.SetPrice(std::make_shared<PriceConfig>(4242, 5));
  EXPECT_EQ(TextOf(unknown), "") << "a currency the player lacks draws nothing";
}

TEST_F(UIPriceTest, RatingFillsTheFirstStarsAndOnlyATopRatingOpensTheStore) {
  engine::SceneObject& object = engine::scene::Instantiate("test/rating");
  auto& rating = *object.GetComponent<UIRating>();
  std::vector<int> rated;
  // Collects the rating of each press on the rate button, in order.
  rating.onRated.Add([&rated](int stars) { rated.push_back(stars); });
  Frame();
  // Looks the stars up anew on each call, so the same function serves before and after a click.
  auto filled = [&object] {
    std::vector<bool> shown;
    for (int star = 1; star <= 5; ++star) {
      shown.push_back(object.Find("Star" + std::to_string(star) + "/Filled")->ActiveSelf());
    }
    return shown;
  };
  // Four stars are filled before anything is clicked.
  EXPECT_EQ(filled(), (std::vector<bool>{true, true, true, true, false}));

  // Clicking a star fills it and those before it, but it reports and opens nothing until the rate
  // button is pressed.
  object.Find("Star5")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(filled(), (std::vector<bool>{true, true, true, true, true}));
  object.Find("Rate")->GetComponent<engine::Button>()->Click();
  ASSERT_EQ(opened.size(), 1u);
  // Searching backwards from position 0 can match at the start alone, so this checks the prefix
  // and leaves the rest of the address open.
  EXPECT_EQ(opened[0].rfind("market://details?id=", 0), 0u);

  object.Find("Star4")->GetComponent<engine::Button>()->Click();
  object.Find("Rate")->GetComponent<engine::Button>()->Click();
  // Both ratings are reported, while the count below shows that four stars added no address.
  EXPECT_EQ(rated, (std::vector<int>{5, 4}));
  EXPECT_EQ(opened.size(), 1u) << "four stars open nothing";

  // The link button opens the address from its own template data, apart from the rating beside it.
  object.Find("Link")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(opened.back(), "https://example.org/help");
}

}  // namespace
}  // namespace orvix

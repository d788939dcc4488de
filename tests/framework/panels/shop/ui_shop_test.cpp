/*
 * Checks a shop panel from its listing to a purchase, mostly against a wallet of 200 coins. The
 * fixture writes the shop and item JSON and the templates, and Panel() creates the UIShop and
 * hooks its events. A click, by button or through OnShopItemClicked, then ends in one of two ways:
 * a purchase, which charges the price and raises onBuyShopItem besides an event for the kind of
 * content, or a mere selection, which raises onShopItemSelected and charges nothing.
 */
#include "framework/panels/shop/ui_shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "framework/panels/rewards/reward_cells.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/inventory/user_inventory.h"
#include "framework/player/player_fixture.h"
#include "framework/player/shops/user_shop.h"

namespace orvix {
namespace {

constexpr int kCoin = 1001;

// The strings are joined into JSON without escaping, so name and type must be plain. contentValue
// is how much one purchase gives, while quantity is how many purchases are left, with -1 for no
// limit. A price of 0 is shown as Free.
std::string Offer(int id, const std::string& name, const std::string& type, int contentId, int value, int quantity,
                  int price) {
  return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "shopId": 7001, "type": ")" + type +
         R"(", "contentId": )" + std::to_string(contentId) + R"(, "contentValue": )" + std::to_string(value) +
         R"(, "quantity": )" + std::to_string(quantity) + R"(, "price": {"currencyId": 1001, "value": )" +
         std::to_string(price) + "}}";
}

// One fixed shop: three hints for 150 coins, a free freeze twice, one pair of
// lemon stickers for 50 and a golden chest for 100.
std::string ShopAsset() {
  // The ids form a chain: the panel asks for shop 7001, that group refers to definition 2501, and
  // each offer names 7001 as its shop.
  return R"({"shopDefinitions": [{"id": 2501, "name": "Goods"}],
    "groups": [{"id": 7001, "name": "Goods", "definitionId": 2501}],
    "datas": [)" +
         Offer(7101, "Hints", "Currency", 1004, 3, -1, 150) + "," + Offer(7102, "Freeze", "Currency", 1005, 1, 2, 0) +
         "," + Offer(7103, "Stickers", "Item", 3201, 2, 1, 50) + "," + Offer(7104, "Chest", "Chest", 6402, 1, -1, 100) +
         "]}";
}

// Holds a single Row, though the shop has four offers, so the panel has to make the other rows
// itself.
constexpr const char* kPanel =
    R"({"name": "Shop", "components": [{"type": "RectTransform"},
  {"type": "UIShop", "shopId": {"id": 7001}}],
 "children": [{"name": "Row", "components": [{"type": "RectTransform"},
   {"type": "UIShopItem", "icon": "Icon", "instanceContainer": "Instance", "nameText": "Name", "valueText": "Value",
    "price": "Price", "button": "Buy", "outStockNode": "SoldOut", "alwaysShowValue": false}],
  "children": [
   {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
   {"name": "Instance", "components": [{"type": "RectTransform"}]},
   {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
   {"name": "Value", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
   {"name": "Price", "components": [{"type": "RectTransform"}, {"type": "UIPrice", "icon": "PriceIcon", "priceText": "PriceText"}],
    "children": [{"name": "PriceIcon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                 {"name": "PriceText", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
   {"name": "Buy", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
   {"name": "SoldOut", "components": [{"type": "RectTransform"}]}]}]})";

class UIShopTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    engine::types::Register<rewards_test::StickerWidget>("StickerWidget");
    // Content has to be in place before Panel() builds the shop from it. The wallet of 200 can pay
    // for any one offer, but not for the hints twice.
    WriteContent("GameAssets/ShopAsset.json", ShopAsset());
    WriteContent("GameAssets/ItemAsset.json", rewards_test::kItemAsset);
    WriteContent("templates/test/sticker.json", rewards_test::kStickerWidget);
    WriteContent("templates/test/shop.json", kPanel);
    UserCurrency::Get(kCoin)->SetValue(200);
  }
  UIShop& Panel() {
    auto& panel = *engine::scene::Instantiate("test/shop").GetComponent<UIShop>();
    Frame(2);
    // The handlers write to the fixture's vectors, so a test reads the offer ids in the order the
    // events came.
    panel.onShopItemSelected.Add([this](UIShopItem& row) { selected.push_back(row.GetShopItem()->DetailId()); });
    panel.onBuyShopItem.Add([this](UIShopItem& row) { bought.push_back(row.GetShopItem()->DetailId()); });
    return panel;
  }
  // The index is not checked, so it must be 0 to 3, in the order of ShopAsset.
  static UIShopItem& Row(UIShop& panel, int index) { return *panel.UIShopItems()[static_cast<std::size_t>(index)]; }
  static double Coins() { return UserCurrency::Get(kCoin)->Value(); }
  // Hides the shared helper of the same name inside the fixture, so the call to that one is
  // qualified.
  static std::string TextOf(UIShopItem& row, const std::string& child) {
    return rewards_test::TextOf(row.Owner(), child);
  }

  std::vector<int> selected;
  std::vector<int> bought;
};

TEST_F(UIShopTest, ListsTheShopsOffersEachWithItsNamePriceAndContent) {
  UIShop& panel = Panel();
  ASSERT_EQ(panel.UIShopItems().size(), 4u);
  std::vector<std::string> names;
  for (UIShopItem* row : panel.UIShopItems()) names.push_back(TextOf(*row, "Name"));
  EXPECT_EQ(names, (std::vector<std::string>{"Hints", "Freeze", "Stickers", "Chest"}));
  EXPECT_EQ(TextOf(Row(panel, 0), "Value"), "3");
  EXPECT_FALSE(Row(panel, 1).valueText->Owner().ActiveSelf()) << "an amount of 1 is hidden without alwaysShowValue";
  EXPECT_EQ(TextOf(Row(panel, 0), "Price/PriceText"), "150");
  EXPECT_EQ(TextOf(Row(panel, 1), "Price/PriceText"), "Free");
  EXPECT_EQ(Row(panel, 0).icon->Sprite(), "booster_hint");
  // The content is item 3201, whose definition names a uiTemplate.
  ASSERT_TRUE(Row(panel, 2).uiInstance) << "an item offer shows its item's widget";
  EXPECT_EQ(Row(panel, 2).uiInstance->Parent(), Row(panel, 2).instanceContainer.Get());
}

TEST_F(UIShopTest, BuyingChargesThePriceDeliversTheContentAndRowsFollowTheWallet) {
  UIShop& panel = Panel();
  std::vector<std::string> delivered;
  panel.onBuyCurrency.Add([&](ShopItem&, Currency& currency) { delivered.push_back(currency.Name()); });
  // Read beforehand, because the test compares with the starting balance instead of assuming one.
  double hints = UserCurrency::Get(1004)->Value();

  // 200 - 150 leaves 50, which is under the price, so one purchase also switches the same row off.
  Row(panel, 0).button->Click();
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(UserCurrency::Get(1004)->Value(), hints + 3);
  EXPECT_EQ(delivered, (std::vector<std::string>{"Hint"}));
  EXPECT_EQ(Row(panel, 0).GetShopItem()->Quantity(), -1) << "an unlimited offer stays unlimited";
  EXPECT_FALSE(Row(panel, 0).button->interactable) << "50 coins no longer pay 150";
  EXPECT_EQ(Row(panel, 0).price->priceText->color, Row(panel, 0).price->cantPayColor);

  // The button is off by now, so the handler is called directly to reach the case of a player who
  // cannot pay.
  panel.OnShopItemClicked(Row(panel, 0));
  EXPECT_EQ(selected, (std::vector<int>{7101}));
  EXPECT_EQ(Coins(), 50) << "a click the player cannot pay for selects and charges nothing";

  Row(panel, 1).button->Click();
  EXPECT_EQ(Coins(), 50) << "a free offer takes no coins";
  EXPECT_EQ(Row(panel, 1).GetShopItem()->Quantity(), 1);
  // A selection does not count as a purchase: 7101 was picked twice but stands here once.
  EXPECT_EQ(bought, (std::vector<int>{7101, 7102}));
}

TEST_F(UIShopTest, TheLastOfALimitedOfferSellsOutAndFurtherClicksSelect) {
  UIShop& panel = Panel();
  std::vector<std::int64_t> items;
  panel.onBuyItem.Add([&](ShopItem&, Item& item) { items.push_back(item.Amount()); });
  UIShopItem& stickers = Row(panel, 2);
  EXPECT_FALSE(stickers.outStockNode->ActiveSelf());
  // The offer gives 2 stickers per purchase and allows 1 purchase, so one click takes 50 coins and
  // empties it.
  stickers.button->Click();
  EXPECT_EQ(items, (std::vector<std::int64_t>{2}));
  EXPECT_EQ(Coins(), 150);
  EXPECT_TRUE(stickers.outStockNode->ActiveSelf());
  EXPECT_FALSE(stickers.button->interactable);
  EXPECT_TRUE(stickers.OutStock());

  panel.OnShopItemClicked(stickers);
  EXPECT_EQ(selected, (std::vector<int>{7103}));
  EXPECT_EQ(Coins(), 150);
  // Still 2, so the second click delivered nothing.
  EXPECT_EQ(UserInventory::FindOrCreate<Item>(3201)->Amount(), 2);
}

TEST_F(UIShopTest, ASelectableRowStaysClickableWhenThePlayerCannotPay) {
  // Set before the panel is made, so the rows are built for a player with 10 coins.
  UserCurrency::Get(kCoin)->SetValue(10);
  UIShop& panel = Panel();
  UIShopItem& hints = Row(panel, 0);
  EXPECT_FALSE(hints.button->interactable);
  hints.selectable = true;
  // Works the button's state out again with the new flag; the wallet has not changed.
  hints.UpdateUI();
  EXPECT_TRUE(hints.button->interactable);
  hints.button->Click();
  EXPECT_EQ(selected, (std::vector<int>{7101}));
  EXPECT_TRUE(bought.empty());
}

TEST_F(UIShopTest, AChestOfferOpensTheChestForThePlayer) {
  UIShop& panel = Panel();
  std::vector<std::string> chests;
  panel.onBuyChest.Add([&](ShopItem&, ChestDetail& chest) { chests.push_back(chest.name); });
  // The coins from the chest go into the same wallet that paid: 200 - 100 leaves 100, and 200 more
  // make 300.
  Row(panel, 3).button->Click();
  EXPECT_EQ(chests, (std::vector<std::string>{"Golden Chest"}));
  EXPECT_EQ(Coins(), 200 - 100 + 200) << "the golden chest holds 200 coins";
}

}  // namespace
}  // namespace orvix

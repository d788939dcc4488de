/*
 * Checks price rounding, then loads a shop asset whose records point to one another by id: items
 * to shops, shops to definitions, prices to currencies in the game definition asset. The fixture
 * writes both files before a test asks for the shop asset. Removal follows those links. The layer
 * test adds a third file, and there a stat source must be set and the group's active layer updated
 * before a layer shows.
 */
#include "framework/data/definitions/shop_asset.h"

#include <gtest/gtest.h>

#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/layers/layer_helper.h"
#include "framework/data/unlock/user_stat_source.h"
#include "framework/framework_test.h"

namespace test_shops {

using orvix::PriceConfig;
using orvix::ShopAsset;

TEST(Prices, MultipliedPricesRoundInSinglePrecisionWithHalvesToEven) {
  struct Case {
    std::int64_t value;
    float factor;
    std::int64_t result;
  };
  // Rounding halves up would give 3 for 2.5. The float 0.35f lies slightly below 0.35, so a
  // product taken in double, about 3.49999994, would round to 3; only the float product reaches
  // 3.5 and then 4.
  const Case cases[] = {
      {10, 0.25f, 2},                 // 2.5 goes to the even 2
      {10, 0.35f, 4},                 // the float product is exactly 3.5
      {3, 0.5f, 2},                   // 1.5 goes to 2
      {5, 0.5f, 2},                   // 2.5 again
      {7, 1.5f, 10},                  // 10.5 goes to 10
      {10, 0.0f, 0},                  //
      {(1 << 24) + 1, 1.0f, 1 << 24}  // beyond 2^24 the float product loses the last unit
  };
  for (const Case& c : cases) {
    PriceConfig price = PriceConfig(4, c.value) * c.factor;
    EXPECT_EQ(price.value, c.result) << c.value << " * " << c.factor;
    EXPECT_EQ(price.currencyId, 4);
  }
}

class Shops : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("GameAssets/GameDefinitionAsset.json", R"({"currencies": [{"id": 5, "name": "Coin"}]})");
    // Shop 20 with items 30 and 31 is made from definition 10; definition 11 has no shop record.
    WriteContent("GameAssets/ShopAsset.json", R"({
      "shopDefinitions": [{"id": 10, "name": "Boosters", "type": "Currency"}, {"id": 11, "name": "Chests", "type": 3}],
      "groups": [{"id": 20, "name": "Booster Shop", "definitionId": 10, "type": "Slot", "layerEnabled": true}],
      "datas": [{"id": 30, "shopId": 20, "type": "Currency", "kind": "One", "contentId": 5},
                {"id": 31, "shopId": 20, "price": {"currencyId": 5, "value": 40}}],
      "layerEnabled": true, "layerGroupId": 77
    })");
  }
  ShopAsset& Asset() {
    ShopAsset* asset = ShopAsset::Ins();
    if (!asset) throw std::runtime_error("the shop asset did not load");
    return *asset;
  }
};

// Each of these records has a field "type" of its own, which must not be taken for the name of a subclass.
TEST_F(Shops, RecordsReadTheirKindFieldsAndDefaults) {
  ShopAsset& asset = Asset();
  auto shop = asset.FindShop(20);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->type, orvix::ShopType::Slot);
  EXPECT_EQ(shop->ItemType(), orvix::ShopItemType::Currency);
  // The shop's own name is "Booster Shop"; ToString() and ItemType() answer from definition 10.
  EXPECT_EQ(shop->ToString(), "Boosters");
  // The file gives this type as the number 3 and the other definition's as a name; both forms are
  // read.
  EXPECT_EQ(asset.FindShopDefinition("Chests")->type, orvix::ShopItemType::Chest);
  // This overload goes from a definition to the shop record that refers to it, and gives null when
  // none does.
  EXPECT_EQ(asset.FindShop(*asset.FindShopDefinition(10)), shop);
  EXPECT_EQ(asset.FindShop(*asset.FindShopDefinition(11)), nullptr);

  auto first = asset.FindItem(30);
  EXPECT_EQ(first->type, orvix::ShopItemType::Currency);
  EXPECT_EQ(first->kind, orvix::ShopItemKind::One);
  auto second = asset.FindItem(31);
  // Item 31 names no kind, content value or quantity, so these are the defaults.
  EXPECT_EQ(second->kind, orvix::ShopItemKind::Many);
  EXPECT_EQ(second->contentValue, 1);
  EXPECT_EQ(second->quantity, -1);
  EXPECT_EQ(second->price.ToString(), "Coin - 40");
  EXPECT_EQ(second->price.CurrencyName(), "Coin");
  // Item 30 has no price in the file: the default value of 10 remains, and the currency's part of
  // the text is empty.
  EXPECT_EQ(first->price.GetCurrency(), nullptr);
  EXPECT_EQ(first->price.ToString(), " - 10");
  // The price of second has already looked up its currency, so the copy must go by its new id and
  // not by a remembered result.
  PriceConfig copy = second->price;
  copy.currencyId = 6;
  EXPECT_EQ(copy.GetCurrency(), nullptr);

  orvix::ShopDetail made(*asset.FindShopDefinition(11));
  EXPECT_EQ(made.name, "Chests");
  EXPECT_EQ(made.displayName, "Chests");
  EXPECT_EQ(made.definitionId, 11);
  EXPECT_EQ(made.refreshConfig.maxSlot, 6);
  EXPECT_EQ(made.refreshConfig.period, 1);
  EXPECT_FALSE(made.refreshConfig.enabled);
  EXPECT_TRUE(made.activeOnLoad);
}

TEST_F(Shops, RemovingAShopTakesItsItemsAndDefinition) {
  ShopAsset& asset = Asset();
  // Items 30 and 31 belong to shop 20, which was made from definition 10, so all of these go while
  // definition 11 stays.
  asset.RemoveShop(*asset.FindShop(20));
  EXPECT_EQ(asset.FindShop(20), nullptr);
  EXPECT_TRUE(asset.Items().empty());
  EXPECT_EQ(asset.FindShopDefinition(10), nullptr);
  EXPECT_NE(asset.FindShopDefinition(11), nullptr);

  // A definition without a shop record just goes.
  asset.RemoveShop(*asset.FindShopDefinition(11));
  EXPECT_TRUE(asset.shopDefinitions.empty());
}

TEST_F(Shops, LayersComeFromTheShopsLayerGroup) {
  // Layer 3 of the shops' group 77 replaces shops 21 and 20; layer 4 of group 78 is not theirs.
  WriteContent("GameAssets/LayerAsset.json", R"({"groups": [{"id": 77, "statId": 77}, {"id": 78, "statId": 78}],
    "datas": [{"id": 3, "groupId": 77, "shops": [{"shopId": 21}, {"shopId": 20, "name": "Layered"}]},
              {"id": 4, "groupId": 78, "shops": [{"shopId": 20}]}]})");
  ShopAsset& asset = Asset();
  EXPECT_EQ(asset.GetActiveLayer(), nullptr) << "no layer is active before the stat is read";
  // Every stat reads as 0, and the source must be in place before the layers are updated.
  orvix::SetUserStatSource([](int) { return orvix::StatValue(0); });
  orvix::LayerHelper::UpdateActiveLayer(78);
  EXPECT_EQ(asset.GetActiveLayer(), nullptr) << "another group's stat";
  orvix::LayerHelper::UpdateActiveLayer(77);
  std::shared_ptr<orvix::LayerDetail> layer = asset.GetActiveLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->id, 3);
  EXPECT_EQ(asset.GetLayerById(3), layer);
  EXPECT_EQ(asset.GetLayerById(4), nullptr);
  // The entry is matched by shopId, so the second entry of layer 3 is taken, not the one for shop
  // 21.
  std::shared_ptr<orvix::ShopLayer> entry = asset.GetShopLayer(layer, *asset.FindShop(20));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->name, "Layered");
  EXPECT_EQ(asset.GetShopLayer(nullptr, *asset.FindShop(20)), nullptr);

  // The shop record's own switch decides; the asset's is not asked.
  asset.FindShop(20)->layerEnabled = false;
  EXPECT_EQ(asset.GetShopLayer(layer, *asset.FindShop(20)), nullptr);
  asset.FindShop(20)->layerEnabled = true;
  asset.layerEnabled = false;
  // The layer obtained earlier still yields its entry; with the asset's switch off, it is the
  // asset's own layer lookups that return null.
  EXPECT_EQ(asset.GetShopLayer(layer, *asset.FindShop(20)), entry);
  EXPECT_EQ(asset.GetActiveLayer(), nullptr);
  EXPECT_EQ(asset.GetLayerById(3), nullptr);
}

}  // namespace test_shops

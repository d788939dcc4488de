/*
 * Loads the game definition asset from small JSON texts and checks what loading adds, how lookups
 * choose, and how other records resolve ids through it. The tests before the last write the file
 * first and then ask for the shared instance, which currency amounts and enumeration properties
 * read as well. Empty feature, currency and action lists are filled with built-in records, while
 * authored ones are kept. The last test reads the shipped asset and checks its ids together with
 * those of the shops.
 */
#include "framework/data/definitions/game_definition_asset.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/data/definitions/shop_asset.h"
#include "framework/data/schema/enum_definition.h"
#include "framework/framework_test.h"

namespace test_game_definitions {

using orvix::ActionDefinition;
using orvix::ActionParamType;
using orvix::CurrencyType;
using orvix::FeatureConfig;
using orvix::GameDefinitionAsset;

// Takes any range of pointers to named records and keeps its order, so order is part of what the
// callers compare.
std::vector<std::string> Names(const auto& records) {
  std::vector<std::string> names;
  for (const auto& record : records) names.push_back(record->name);
  return names;
}

class GameDefinitions : public testing_support::FrameworkTest {
 protected:
  GameDefinitionAsset& Load(const std::string& json) {
    // The file has to be in place before Ins() is asked for the asset.
    WriteContent("GameAssets/GameDefinitionAsset.json", json);
    GameDefinitionAsset* asset = GameDefinitionAsset::Ins();
    // Throws because gtest's fatal assertions cannot be used in a function that returns a value.
    if (!asset) throw std::runtime_error("the asset did not load");
    return *asset;
  }
};

TEST_F(GameDefinitions, AnEmptyAssetIsSeededWithTheBuiltIns) {
  GameDefinitionAsset& asset = Load("{}");

  ASSERT_EQ(asset.features.size(), 4u);
  // These compare pointers: the asset holds the built-in records themselves, not equal copies.
  EXPECT_EQ(asset.features[0], FeatureConfig::OnlineReward());
  EXPECT_EQ(asset.features[1], FeatureConfig::Achievement());
  EXPECT_EQ(asset.features[2], FeatureConfig::Arena());
  EXPECT_EQ(asset.features[3], FeatureConfig::Gatcha());

  ASSERT_EQ(Names(asset.currencies), (std::vector<std::string>{"Cash", "Coin"}));
  EXPECT_EQ(asset.currencies[0]->type, CurrencyType::Hard);
  EXPECT_EQ(asset.currencies[1]->type, CurrencyType::Soft);
  EXPECT_NE(asset.currencies[0]->id, asset.currencies[1]->id);
  EXPECT_EQ(asset.currencies[1]->maxValue, 99999999);
  EXPECT_EQ(asset.currencies[1]->growPeriod, 600);

  struct Seeded {
    const char* name;
    int id;
    ActionParamType first;
  };
  // In the order the asset is expected to hold them, since the loop pairs the two lists by index.
  const Seeded seeded[] = {
      {"Login Day", ActionDefinition::kLoginDay, ActionParamType::None},
      {"Use Currency", ActionDefinition::kUseCurrency, ActionParamType::Currency},
      {"Open Chest", ActionDefinition::kOpenChest, ActionParamType::Chest},
      {"Complete Quest In Group", ActionDefinition::kCompleteQuestInGroup, ActionParamType::QuestGroup},
      {"Complete Tutorial", ActionDefinition::kCompleteTutorial, ActionParamType::Tutorial},
      {"Gain Currency", ActionDefinition::kGainCurrency, ActionParamType::Currency},
  };
  // Must be fatal, as a longer action list would make the loop read past the end of seeded.
  ASSERT_EQ(asset.actions.size(), std::size(seeded));
  for (std::size_t i = 0; i < asset.actions.size(); ++i) {
    const ActionDefinition& action = *asset.actions[i];
    EXPECT_EQ(action.name, seeded[i].name);
    EXPECT_EQ(action.id, seeded[i].id);
    EXPECT_FALSE(action.deletable);
    // A built-in action uses at most its first parameter; the other two stay None.
    EXPECT_EQ(action.paramTypes, (std::array{seeded[i].first, ActionParamType::None, ActionParamType::None}));
  }
}

TEST_F(GameDefinitions, AuthoredListsAreKeptAndOnlyGainCurrencyIsAdded) {
  GameDefinitionAsset& asset = Load(R"({
    "features": [{"id": 7, "name": "Race"}],
    "currencies": [{"id": 1, "name": "Gem"}],
    "actions": [{"id": 50, "name": "Win Level", "paramTypes": ["IntValue", "None", "None"]}]
  })");
  EXPECT_EQ(Names(asset.features), (std::vector<std::string>{"Race"}));
  EXPECT_EQ(Names(asset.currencies), (std::vector<std::string>{"Gem"}));
  // A list that has entries gets no seeds but this one, appended after the authored actions.
  EXPECT_EQ(Names(asset.actions), (std::vector<std::string>{"Win Level", "Gain Currency"}));
  // The file does not mention deletable, so an authored action defaults to true, unlike the
  // built-in ones.
  EXPECT_TRUE(asset.actions[0]->deletable);
  EXPECT_EQ(asset.actions[1]->id, ActionDefinition::kGainCurrency);
}

TEST_F(GameDefinitions, LookupsTakeTheFirstMatchAndHandOutCopies) {
  GameDefinitionAsset& asset = Load(R"({
    "features": [{"id": 7, "name": "Race"}, {"id": 7, "name": "Later"}],
    "currencies": [{"id": 1, "name": "Coin", "type": "Soft"}, {"id": 2, "name": "Gem", "type": "Hard"},
                   {"id": 1, "name": "Shadow", "type": "Soft"}],
    "events": [{"id": 40, "name": "GoToMain"}],
    "enums": [{"id": 60, "name": "Colour", "stringList": ["red", "blue"]}]
  })");
  EXPECT_EQ(asset.FindCurrency(1)->name, "Coin");
  EXPECT_EQ(asset.FindCurrency(3), nullptr);
  EXPECT_EQ(asset.FindCurrencyByName("Gem")->id, 2);
  // Names must match in case too.
  EXPECT_EQ(asset.FindCurrencyByName("coin"), nullptr);
  EXPECT_EQ(asset.FindFeature(7)->name, "Race");
  EXPECT_EQ(asset.FindFeature("Later")->id, 7);
  EXPECT_EQ(asset.FindGameEvent(40)->name, "GoToMain");
  EXPECT_EQ(asset.FindAction(ActionDefinition::kGainCurrency)->name, "Gain Currency");
  EXPECT_EQ(asset.FindEnum(60)->stringList.size(), 2u);

  // Unlike the lookups above, this returns each match in list order, so the second record with id
  // 1 is here as well.
  auto soft = asset.FindCurrenciesByType(CurrencyType::Soft);
  EXPECT_EQ(Names(soft), (std::vector<std::string>{"Coin", "Shadow"}));
  // Clearing the result must not reach into the asset.
  soft.clear();
  EXPECT_EQ(asset.FindCurrenciesByType(CurrencyType::Soft).size(), 2u);
  EXPECT_TRUE(asset.FindCurrenciesByType(static_cast<CurrencyType>(5)).empty());
}

TEST_F(GameDefinitions, EnumerationPropertiesAndCurrencyAmountsResolveThroughTheAsset) {
  Load(R"({"currencies": [{"id": 1, "name": "Coin"}], "enums": [{"id": 60, "name": "Colour"}]})");
  orvix::EnumPropertyDefinition property;
  // Only the id is set; Definition() finds the enumeration in the instance loaded above.
  property.definitionId = 60;
  ASSERT_NE(property.Definition(), nullptr);
  EXPECT_EQ(property.Definition()->name, "Colour");

  orvix::CurrencyDetail amount(*GameDefinitionAsset::Ins()->FindCurrency(1));
  EXPECT_EQ(amount.Definition()->name, "Coin");
  // A changed id is picked up at the next read, and an unknown one gives null.
  amount.definitionId = 99;
  EXPECT_EQ(amount.Definition(), nullptr);
}

TEST_F(GameDefinitions, ExchangeRatesApplyToTheirOrderedPairOnly) {
  // srcValue units buy destValue units, so an amount costs get * srcValue / destValue, rounded up:
  // 5 * 3 / 2 = 7.5 becomes 8. The second rate for 1 to 2 would ask 500, so the expected 8 also
  // shows that the first matching rate counts.
  GameDefinitionAsset& asset = Load(R"({"currencyExchanges": [
    {"srcCurrency": 1, "destCurrency": 2, "srcValue": 3, "destValue": 2},
    {"srcCurrency": 1, "destCurrency": 2, "srcValue": 100, "destValue": 1},
    {"srcCurrency": 4, "destCurrency": 5, "srcValue": 1, "destValue": 3}
  ]})");
  struct Case {
    int src;
    int dest;
    double get;
    double paid;
  };
  const Case cases[] = {
      {1, 2, 5, 8},      // 7.5 rounded up
      {1, 2, 0, 0},      //
      {2, 1, 5, 5},      // only authored the other way
      {4, 5, 3, 1},      // an exact quotient is not rounded up
      {4, 5, 4, 2},      // 1.33 rounded up
      {9, 9, 2.5, 2.5},  // no rate: the amount as asked
  };
  for (const Case& c : cases) {
    EXPECT_EQ(asset.GetExchangeValue(c.src, c.dest, c.get), c.paid) << c.src << "->" << c.dest << " " << c.get;
  }
}

// The shipped vocabulary: the game's nine currencies by their exact names, with ids that are also timer ids and so
// must stay clear of each other, of the shops and of the timers the game keeps itself.
TEST_F(GameDefinitions, ShippedCurrenciesAndShopsHaveDistinctTimerSafeIds) {
  GameDefinitionAsset* asset = GameDefinitionAsset::Ins();
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(Names(asset->currencies), (std::vector<std::string>{"Coin", "Life", "Decor", "Hint", "Freeze", "Shuffle",
                                                                "ThrowOut", "Magnet", "Clock"}));
  const orvix::CurrencyDefinition& life = *asset->FindCurrencyByName("Life");
  EXPECT_TRUE(life.growOverTime);
  EXPECT_EQ(life.growMaxValue, 5);
  EXPECT_EQ(asset->FindAction(ActionDefinition::kLoginDay)->deletable, false);
  EXPECT_EQ(asset->actions.size(), 6u);

  orvix::ShopAsset* shops = orvix::ShopAsset::Ins();
  ASSERT_NE(shops, nullptr);
  std::vector<int> ids;
  for (const auto& currency : asset->currencies) ids.push_back(currency->id);
  // Currencies and shops go into one list because their ids must not collide with each other
  // either.
  for (const auto& shop : shops->Shops()) ids.push_back(shop->id);
  const std::set<int> reserved = {0, 1, 10, 11, 12, 13, 14, 15, 101, 99999999};
  std::set<int> seen;
  for (int id : ids) {
    EXPECT_FALSE(reserved.contains(id)) << id;
    // The second member of insert()'s result is false when the id was already in the set.
    EXPECT_TRUE(seen.insert(id).second) << "id used twice: " << id;
  }
  for (const auto& item : shops->Items()) {
    EXPECT_NE(shops->FindShop(item->shopId), nullptr) << item->name;
    // For this item type contentId is a currency id, so it must resolve.
    if (item->type == orvix::ShopItemType::Currency) EXPECT_NE(asset->FindCurrency(item->contentId), nullptr);
    EXPECT_NE(item->price.GetCurrency(), nullptr) << item->name;
  }
}

}  // namespace test_game_definitions

/*
 * Supplies the package tests with a small shop: a package asset, a price list and a reward cell
 * template, written as content files before the player's store is used. The packages are chosen to
 * differ in one respect each, such as doubling, quantity, promotion or a missing price, and tests
 * refer to them by id. The fixture also routes analytics to a journal that it can count events in.
 */
#pragma once

#include <string>

#include "framework/panels/rewards/reward_cells.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/player_fixture.h"
#include "framework/player/store/user_store.h"
#include "framework/tracking/recording_vendor.h"
#include "framework/tracking/tracking_manager.h"

namespace packages_test {

// A doubling group of a small and a single large coin pack; a plain group of a
// starter pack on sale for a minute, a free gift and a single pack the store
// has no price for; and a refreshing group the player has not yet got.
inline std::string PackageAsset() {
  // Minimum and maximum are the same, so the granted amount is fixed and tests can compare exact
  // balances: coins(500) adds 500 before any doubling.
  auto coins = [](int amount) {
    return R"([{"id": 1, "currencies": [{"contentId": 1001, "amount": {"min": )" + std::to_string(amount) +
           R"(, "max": )" + std::to_string(amount) + "}}]}]";
  };
  // The JSON is pieced together from raw strings around the calls to coins, so each piece must end
  // just where the rewards value belongs. Packages without a quantity, such as 5101, can be taken
  // repeatedly; 5102 is sold out after one.
  return R"({"groups": [
      {"id": 5001, "name": "Packs", "x2FirstBuy": true},
      {"id": 5002, "name": "Plain"},
      {"id": 5003, "name": "Later", "refreshConfig": {"enabled": true, "period": {"type": "Day", "duration": 1}}}],
    "datas": [
      {"id": 5101, "name": "Coins S", "groupId": 5001, "productId": "p.small", "displayName": "Pile of Coins",
       "icon": "icon_coin", "rewards": )" +
         coins(500) + R"(},
      {"id": 5102, "name": "Coins L", "groupId": 5001, "productId": "p.large", "displayName": "Chest of Coins",
       "quantity": 1, "saleOff": 20, "decorContent": "Best value", "rewards": )" +
         coins(3000) + R"(},
      {"id": 5103, "name": "Starter", "groupId": 5002, "productId": "p.starter", "displayName": "Starter Pack",
       "promotedOnActive": true, "promotionDuration": 1, "promotionProductId": "p.starter.sale",
       "promotionTitle": "Starter Sale", "rewards": )" +
         coins(100) + R"(},
      {"id": 5104, "name": "Gift", "groupId": 5002, "free": true, "quantity": 1, "displayName": "Daily Gift",
       "rewards": )" +
         coins(25) + R"(},
      {"id": 5105, "name": "Unpriced", "groupId": 5002, "productId": "p.none", "displayName": "Mystery",
       "quantity": 1, "rewards": )" +
         coins(1) + R"(},
      {"id": 5301, "name": "Later", "groupId": 5003, "productId": "p.later", "rewards": )" +
         coins(1) + R"(}]})";
}

// "p.none" is left out on purpose of the data: it is what makes package 5105 the one without a
// price.
inline constexpr const char* kPrices =
    R"({"p.small": "$0.99", "p.large": "$4.99", "p.starter": "$2.99", "p.starter.sale": "$1.49", "p.later": "$9.99"})";

// The player of the shipped currencies (200 coins), with analytics going to a
// recording sink.
class PackageTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The vendor types are registered before Init, because the config written below names its
    // vendor by class name. The journal is shared between tests, so it is emptied here; otherwise
    // events of an earlier test would be counted.
    orvix::tracking::RegisterTestVendors();
    orvix::tracking::RecordingVendor::Journal().clear();
    engine::types::Register<rewards_test::StickerWidget>("StickerWidget");
    WriteContent("GameAssets/IAPPackageAsset.json", PackageAsset());
    WriteContent("settings/prices.json", kPrices);
    WriteContent("templates/test/reward_cell.json", rewards_test::kRewardCell);
    WriteContent("GameAssets/ThirdPartyConfig.json",
                 R"({"trackingConfig": {"vendors": [{"id": 1, "className": "RecordingVendor"}]}})");
    orvix::tracking::TrackingManager::Init();
  }
  // Looks the package up in the store on each call, so tests can ask again after a purchase
  // instead of holding on to a pointer.
  static std::shared_ptr<orvix::InStorePackage> Package(int id) { return orvix::UserStore::Ins()->Find(id); }
  static double Coins() { return orvix::UserCurrency::Get(1001)->Value(); }
  static int Events(const std::string& name) {
    int count = 0;
    // The whole line has to match, so an event recorded with anything after its name is not
    // counted. The comparison adds 1 or 0.
    for (const std::string& line : orvix::tracking::RecordingVendor::Journal()) count += line == "event 1 " + name;
    return count;
  }
};

}  // namespace packages_test

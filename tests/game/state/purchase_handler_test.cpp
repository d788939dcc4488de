/*
 * Checks how a completed purchase becomes a remembered product id and a broker notice, both when
 * the handler is called directly and when the package layer grants a package. In the second case
 * the handler hears of it while it is enabled.
 */
#include "game/state/purchase_handler.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/scene/world.h"
#include "framework/ads/packages/iap_package_process.h"
#include "framework/foundation/notify/observer.h"
#include "framework/player/store/user_store.h"
#include "game/level/play/game_broker.h"
#include "game/state/state_fixture.h"

namespace game {
namespace {

// Reads the static id during the notice instead of afterwards, so the list proves that the handler
// stores the id before it notifies.
struct PurchaseWidget : orvix::IObserver {
  void OnNotify(orvix::IObservable&, std::span<const std::string>) override {
    bought.push_back(PurchaseHandler::iapIdIsBuying());
  }
  std::vector<std::string> bought;
};

using PurchaseHandlerTest = state_test::StateTest;

TEST_F(PurchaseHandlerTest, EachObtainedPackageIsRememberedAndAnnounced) {
  auto& handler = engine::World::Get().CreateObject("Purchases").AddComponent<PurchaseHandler>();
  PurchaseWidget widget;
  GameBroker::Subscribe(widget, {"OnPurchaseCompleted"});

  handler.OnPurchaseCompleted(std::string("special_offer_1"));
  handler.OnPurchaseCompleted(std::string("coins_small"));

  // The static keeps just the latest id, whereas the widget's list shows that the first one was
  // current at its own notice.
  EXPECT_EQ(PurchaseHandler::iapIdIsBuying(), "coins_small");
  EXPECT_EQ(widget.bought, (std::vector<std::string>{"special_offer_1", "coins_small"}));
  // The widget is a local, so it has to leave the broker before it goes out of scope.
  GameBroker::Unsubscribe(widget);
}

// A package granted by the package layer reaches the handler while it is enabled, under the product id the player
// paid for: the sale's id while the package is on sale.
TEST_F(PurchaseHandlerTest, APackageGrantedByThePackageLayerIsAnnouncedWithThePaidProductId) {
  // promotedOnActive puts the package on sale, so the expected id is p.starter.sale and not the
  // plain p.starter.
  WriteContent("GameAssets/IAPPackageAsset.json", R"({"groups": [{"id": 5002, "name": "Plain"}],
    "datas": [{"id": 5103, "name": "Starter", "groupId": 5002, "productId": "p.starter", "promotedOnActive": true,
               "promotionDuration": 1, "promotionProductId": "p.starter.sale"}]})");
  auto& handler = engine::World::Get().CreateObject("Purchases").AddComponent<PurchaseHandler>();
  PurchaseWidget widget;
  GameBroker::Subscribe(widget, {"OnPurchaseCompleted"});
  std::shared_ptr<orvix::InStorePackage> starter = orvix::UserStore::Ins()->Find(5103);
  ASSERT_TRUE(starter);

  orvix::IAPPackageProcess::ConsumePackage(starter, orvix::ProductType::Consumable);
  EXPECT_EQ(widget.bought, std::vector<std::string>{"p.starter.sale"});

  handler.SetEnabled(false);
  orvix::IAPPackageProcess::ConsumePackage(starter, orvix::ProductType::Consumable);
  // The package is consumed again, but with the handler disabled the count stays at the 1 from
  // before.
  EXPECT_EQ(widget.bought.size(), 1u);
  GameBroker::Unsubscribe(widget);
}

}  // namespace
}  // namespace game

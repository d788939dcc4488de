#include "game/state/purchase_handler.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/scene/world.h"
#include "framework/foundation/notify/observer.h"
#include "game/level/play/game_broker.h"
#include "game/state/state_fixture.h"

namespace game {
namespace {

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

  EXPECT_EQ(PurchaseHandler::iapIdIsBuying(), "coins_small");
  EXPECT_EQ(widget.bought, (std::vector<std::string>{"special_offer_1", "coins_small"}));
  GameBroker::Unsubscribe(widget);
}

}  // namespace
}  // namespace game

#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {
class InStorePackage;
}

namespace game {

// Remembers the product id of the package the player obtained last and tells the screens through the level event
// hub ("OnPurchaseCompleted").
class PurchaseHandler : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<PurchaseHandler>& type);
  static std::string& iapIdIsBuying();
  // Raised by the purchase-result popup once its collect has played.
  static engine::Event<>& onPurchaseSuccess();

  void OnEnable() override;
  void OnDisable() override;

  void OnPurchaseCompleted(const std::shared_ptr<orvix::InStorePackage>& product);
  void OnPurchaseCompleted(const std::string& productId);
};

}  // namespace game

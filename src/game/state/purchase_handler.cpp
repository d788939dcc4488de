/*
 * Turns a granted package into a stored product id and a level notification. While enabled, the
 * component listens for grants; each one passes through the package overload to the id overload.
 * The id and the success event are process state, reached without an instance.
 */
#include "game/state/purchase_handler.h"

#include <memory>

#include "engine/core/process_reset.h"
#include "framework/ads/packages/iap_package_process.h"
#include "framework/player/store/in_store_package.h"
#include "game/level/play/game_broker.h"

namespace game {

void PurchaseHandler::Reflect(engine::TypeInfo<PurchaseHandler>&) {}

// Returned by reference, so callers can also overwrite the stored id.
std::string& PurchaseHandler::iapIdIsBuying() {
  static engine::ProcessState<std::string> id;
  return id.Get();
}

engine::Event<>& PurchaseHandler::onPurchaseSuccess() {
  // An event cannot be moved, so the reset state holds it.
  static engine::ProcessState<std::unique_ptr<engine::Event<>>> event;
  std::unique_ptr<engine::Event<>>& held = event.Get();
  if (!held) held = std::make_unique<engine::Event<>>();
  return *held;
}

void PurchaseHandler::OnEnable() {
  // Registered with this as owner, which is how OnDisable finds and removes the listener.
  orvix::IAPPackageProcess::onPackageGranted().Add(
      [this](const std::shared_ptr<orvix::InStorePackage>& package) { OnPurchaseCompleted(package); }, this);
}

void PurchaseHandler::OnDisable() { orvix::IAPPackageProcess::onPackageGranted().RemoveOwner(this); }

void PurchaseHandler::OnPurchaseCompleted(const std::shared_ptr<orvix::InStorePackage>& product) {
  if (!product) return;
  OnPurchaseCompleted(product->AvailableProductId());
}

void PurchaseHandler::OnPurchaseCompleted(const std::string& productId) {
  // Stored before the notification, so that a listener reading the id gets the new one.
  iapIdIsBuying() = productId;
  GameBroker::Notify({"OnPurchaseCompleted"});
}

}  // namespace game

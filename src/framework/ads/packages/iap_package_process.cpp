/*
 * Grants packages and tells the game about it. ConsumeProduct turns a product id into a package of
 * the player's store and hands it to ConsumePackage, which does the granting. There the order
 * matters: rewards first, then the store's record of the purchase, then the event, so handlers see
 * the package with its purchase already recorded.
 */
#include "framework/ads/packages/iap_package_process.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "framework/data/packages/iap_package_asset.h"
#include "framework/player/rewards/reward_consumer.h"
#include "framework/player/store/user_store.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix {
namespace {

using GrantedEvent = engine::Event<const std::shared_ptr<InStorePackage>&>;

GrantedEvent& Granted() {
  // Made on first use and dropped by a process reset; an event cannot be moved, so it is held.
  static engine::ProcessState<std::unique_ptr<GrantedEvent>> event;
  std::unique_ptr<GrantedEvent>& held = event.Get();
  if (!held) held = std::make_unique<GrantedEvent>();
  return *held;
}

// Gives 2 only while the group asks for doubling and the package has no purchase yet; a missing
// group or group detail gives 1.
int Multiply(InStorePackage& package) {
  std::shared_ptr<InStorePackageGroup> group = package.Group();
  std::shared_ptr<IAPPackageGroup> groupDetail = group ? group->Detail() : nullptr;
  return groupDetail && groupDetail->x2FirstBuy && package.PurchaseCount() == 0 ? 2 : 1;
}

}  // namespace

std::string_view ProductTypeName(ProductType type) {
  switch (type) {
    case ProductType::Consumable: return "Consumable";
    case ProductType::NonConsumable: return "NonConsumable";
    case ProductType::Subscription: return "Subscription";
  }
  // A value not named above reads as a consumable.
  return "Consumable";
}

engine::Event<const std::shared_ptr<InStorePackage>&>& IAPPackageProcess::onPackageGranted() { return Granted(); }

bool IAPPackageProcess::ConsumePackage(const std::shared_ptr<InStorePackage>& package, ProductType type) {
  if (!package) return false;
  std::shared_ptr<IAPPackage> detail = package->Detail();
  if (package->OutStock()) {
    engine::LogWarning("Package {} is sold out: nothing is granted",
                       detail ? detail->name : std::to_string(package->DetailId()));
    return false;
  }
  engine::LogInfo("{} Package: {} - {}", ProductTypeName(type), detail ? detail->name : std::string(),
                  detail ? detail->ProductId() : std::string());
  // The factor must be taken before UpdateBuyPackage records the purchase: at a count of 0 it is
  // 2, at 1 it is already back to 1.
  RewardConsumer::ConsumeIAPPackage(*package, Multiply(*package));
  std::shared_ptr<UserStore> store = UserStore::Ins();
  if (store) {
    store->UpdateBuyPackage(package);
    // Read after the purchase is recorded, so a total of 1 means this was the first.
    if (store->TotalBuy() == 1) tracking::TrackingManager::OnFirstIAPPurchased();
  }
  Granted().Raise(package);
  return true;
}

bool IAPPackageProcess::ConsumeProduct(std::string_view productId, ProductType type,
                                       const std::shared_ptr<InStorePackage>& package, const OnFailed& onFailed) {
  // A given package overrides productId, which then appears only in the failure messages.
  std::string id = package ? package->AvailableProductId() : std::string(productId);
  IAPPackageAsset* asset = IAPPackageAsset::Ins();
  std::shared_ptr<IAPPackage> detail = asset ? asset->Find(id) : nullptr;
  if (!detail) {
    if (onFailed) {
      onFailed(PurchaseFailureReason::ProductUnavailable,
               "Can not find package with product id " + std::string(productId) + " in IAPPackageAsset");
    }
    return false;
  }
  std::shared_ptr<InStorePackage> taken = package;
  if (!taken) {
    std::shared_ptr<UserStore> store = UserStore::Ins();
    taken = store ? store->Find(detail->id) : nullptr;
  }
  if (!taken) {
    if (onFailed) {
      onFailed(PurchaseFailureReason::ProductUnavailable,
               "Can not find In Store Package with product id " + std::string(productId) + " in User Store");
    }
    return false;
  }
  // A sold-out package ends in false here without a call to onFailed, which reports only failed
  // lookups.
  return ConsumePackage(taken, type);
}

}  // namespace orvix

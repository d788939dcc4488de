#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "framework/data/packages/iap_package.h"

namespace orvix {

class InStorePackage;

// Why a product could not be granted.
enum class PurchaseFailureReason : std::int32_t { ProductUnavailable = 0 };

// The one way a package the player takes is granted: its rewards (doubled on
// the first take of a package whose group says so), its purchase count and
// stock, the first-purchase analytics event, and then the package-granted event
// the game hears. No payment is taken anywhere: free and paid packages are
// granted alike.
class IAPPackageProcess {
 public:
  using OnFailed = std::function<void(PurchaseFailureReason reason, const std::string& message)>;

  // False, granting nothing, for no package or a sold-out one.
  static bool ConsumePackage(const std::shared_ptr<InStorePackage>& package, ProductType type);
  // Resolves the package of a product id (the given package's current product
  // when one is given), then grants it.
  static bool ConsumeProduct(std::string_view productId, ProductType type,
                             const std::shared_ptr<InStorePackage>& package, const OnFailed& onFailed);

  // Raised with the package once its grant is saved.
  static engine::Event<const std::shared_ptr<InStorePackage>&>& onPackageGranted();
};

// "Consumable", "NonConsumable" or "Subscription".
std::string_view ProductTypeName(ProductType type);

}  // namespace orvix

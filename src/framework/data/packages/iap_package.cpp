/*
 * Maps the package record's members to their serialized names and picks the product id a package
 * goes by. The lookup in the package catalogue compares against ProductId(), so the app setting
 * read here decides which ids find a package.
 */
#include "framework/data/packages/iap_package.h"

#include "framework/startup/global_config.h"

namespace orvix {

// The base record's fields are bound first, then the package's own. A member left out of this list
// keeps its in-class default when a record is read.
void IAPPackage::Reflect(engine::TypeInfo<IAPPackage>& type) {
  type.Base<BaseData>()
      .Field("groupId", &IAPPackage::groupId)
      .Field("productId", &IAPPackage::productId)
      .Field("androidProductId", &IAPPackage::androidProductId)
      .Field("iosProductId", &IAPPackage::iosProductId)
      .Field("effectiveValue", &IAPPackage::effectiveValue)
      .Field("icon", &IAPPackage::icon)
      .Field("displayName", &IAPPackage::displayName)
      .Field("description", &IAPPackage::description)
      .Field("customTemplate", &IAPPackage::customTemplate)
      .Field("type", &IAPPackage::type)
      .Field("quantity", &IAPPackage::quantity)
      .Field("activeOnLoad", &IAPPackage::activeOnLoad)
      .Field("free", &IAPPackage::free)
      .Field("promotedOnActive", &IAPPackage::promotedOnActive)
      .Field("randomOnActive", &IAPPackage::randomOnActive)
      .Field("showAlways", &IAPPackage::showAlways)
      .Field("promotionProductId", &IAPPackage::promotionProductId)
      .Field("promotionTitle", &IAPPackage::promotionTitle)
      .Field("promotionDescription", &IAPPackage::promotionDescription)
      .Field("promotionIcon", &IAPPackage::promotionIcon)
      .Field("promotionDuration", &IAPPackage::promotionDuration)
      .Field("decorBackground", &IAPPackage::decorBackground)
      .Field("decorContent", &IAPPackage::decorContent)
      .Field("saleOff", &IAPPackage::saleOff)
      .Field("useMultiRewards", &IAPPackage::useMultiRewards)
      .Field("rewards", &IAPPackage::rewards)
      .Field("trackingId", &IAPPackage::trackingId);
}

const std::string& IAPPackage::ProductId() const {
  // Without a config the ids count as unified. With productId "pack" and androidProductId
  // "pack_a", the result is "pack" unless a config exists and has unifyProductId off. The returned
  // reference points into this package and must not outlive it.
  GlobalConfig* config = GlobalConfig::Ins();
  const bool unify = config ? config->unifyProductId : true;
  return unify ? productId : androidProductId;
}

}  // namespace orvix

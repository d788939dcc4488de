/*
 * Registers the analytics settings for reflection, from the root TrackingConfig down to its sinks
 * and custom events. Events refer to sinks through the numbers in vendorIds, while the
 * VendorConfig records themselves are held in `vendors`.
 */
#include "framework/data/definitions/tracking_config.h"

namespace orvix {

void AdjustConfig::Reflect(engine::TypeInfo<AdjustConfig>& type) {
  type.Field("key", &AdjustConfig::key).Field("iapEventToken", &AdjustConfig::iapEventToken);
}

void VendorConfig::Reflect(engine::TypeInfo<VendorConfig>& type) {
  type.Base<BaseData>()
      .Field("className", &VendorConfig::className)
      .Field("enabled", &VendorConfig::enabled)
      .Field("asDefault", &VendorConfig::asDefault);
}

// This struct has no BaseData part, so it registers its own name, which VendorConfig leaves to its
// base.
void EventConfig::Reflect(engine::TypeInfo<EventConfig>& type) {
  type.Field("name", &EventConfig::name)
      .Field("vendorIds", &EventConfig::vendorIds)
      .Field("deletable", &EventConfig::deletable);
}

// Android and iOS each have an AdjustConfig, but useAdjustSandbox is a single switch beside them.
void TrackingConfig::Reflect(engine::TypeInfo<TrackingConfig>& type) {
  type.Field("debugLog", &TrackingConfig::debugLog)
      .Field("appFlyerKey", &TrackingConfig::appFlyerKey)
      .Field("androidAdjust", &TrackingConfig::androidAdjust)
      .Field("iosAdjust", &TrackingConfig::iosAdjust)
      .Field("useAdjustSandbox", &TrackingConfig::useAdjustSandbox)
      .Field("vendors", &TrackingConfig::vendors)
      .Field("customEvents", &TrackingConfig::customEvents);
}

}  // namespace orvix

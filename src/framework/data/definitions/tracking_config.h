#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/base_data.h"

namespace orvix {

// The attribution service's app token and its purchase event token.
struct AdjustConfig {
  static void Reflect(engine::TypeInfo<AdjustConfig>& type);

  std::string key;
  std::string iapEventToken;
};

// One analytics sink, made by its class's short name.
class VendorConfig : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<VendorConfig>& type);

  VendorConfig() = default;
  explicit VendorConfig(std::string name) : BaseData(std::move(name)) {}

  std::string className;
  bool enabled = true;
  // Default sinks get the events that no custom event routes, and hear of sign-ins and quits.
  bool asDefault = true;
};

// An event sent to chosen sinks rather than the default ones.
struct EventConfig {
  static void Reflect(engine::TypeInfo<EventConfig>& type);

  std::string name;
  std::vector<int> vendorIds;
  bool deletable = false;
};

// The analytics settings: which sinks exist and which events go where.
struct TrackingConfig {
  static void Reflect(engine::TypeInfo<TrackingConfig>& type);

  // Log every event sent.
  bool debugLog = false;
  std::string appFlyerKey;
  AdjustConfig androidAdjust;
  AdjustConfig iosAdjust;
  bool useAdjustSandbox = false;
  std::vector<std::shared_ptr<VendorConfig>> vendors;
  std::vector<EventConfig> customEvents;
};

}  // namespace orvix

#pragma once

#include <optional>
#include <string>

#include "framework/data/definitions/ads_config.h"
#include "framework/data/singleton_component.h"

namespace orvix::ads {

// The bridge from the native-ad plug-in: the plug-in answers by messages to this object, by name, and the bridge
// raises them on the native ad hub on the main thread. Its settings are set once the SDK has started.
class NativeAppLovin : public SingletonComponent<NativeAppLovin> {
 public:
  static void Reflect(engine::TypeInfo<NativeAppLovin>& type);

  static constexpr const char* applovinAdsHelperClassName = "com.rizeva.applovin.AppLovinAdsHelper";
  static constexpr const char* kObjectName = "Orvix_NativeAppLovin";

  // Null until the SDK has started.
  const std::optional<NativeAdsConfig>& Config() const { return config_; }
  void SetConfig(NativeAdsConfig config) { config_ = config; }

  void Start() override;

  void OnNativeAdLoaded(const std::string& payload);
  void OnNativeLoadedAdFailed(const std::string& payload);
  void OnNativeAdPaid(const std::string& payload);

 private:
  std::optional<NativeAdsConfig> config_;
};

}  // namespace orvix::ads

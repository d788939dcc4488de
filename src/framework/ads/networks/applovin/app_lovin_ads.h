#pragma once

#include <memory>
#include <string>

#include "framework/ads/networks/ads_network.h"

namespace orvix::ads {

// The adapter of the mediation network: banner, interstitial, rewarded and app-open ads go straight to its SDK,
// native ads through the app's own plug-in. Units made before the SDK has started are initialised once it has.
class AppLovinAds : public AdsNetwork {
 public:
  static void Reflect(engine::TypeInfo<AppLovinAds>& type) { type.Base<AdsNetwork>(); }

  AppLovinAds();
  ~AppLovinAds() override;

  std::string ToString() const override { return "applovin"; }
  void Init() override;
  std::shared_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& displayConfig) override;

  bool PendingInit() const { return pendingInit_; }

 private:
  void OnSDKInitialized();

  bool pendingInit_ = false;
};

}  // namespace orvix::ads

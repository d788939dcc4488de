#pragma once

#include "framework/ads/networks/app_open_ads_displayer.h"

namespace orvix::ads {

// The app-open ad: ready from its load until it has closed, and reloaded after a close or, while not ready, two
// seconds after a failed load.
class AppLovinAppOpenAd : public AppOpenAdsDisplayer {
 public:
  AppLovinAppOpenAd(AdsNetwork& network, DisplayConfig config)
      : AppOpenAdsDisplayer(AdsType::APP_OPEN, network, config) {}
  ~AppLovinAppOpenAd() override;

  // Only the unit the app-open controller enabled listens and loads.
  void Init() override;
  void Load() override;
  void Show() override;
  void Hide() override {}
};

}  // namespace orvix::ads

#pragma once

#include "framework/ads/networks/ads_displayer.h"

namespace orvix::ads {

// The interstitial over one ad unit, or two: the second is loaded and shown when the first has no ad.
class AppLovinInterstitial : public AutoHideDisplayer {
 public:
  AppLovinInterstitial(AdsNetwork& network, DisplayConfig config)
      : AutoHideDisplayer(AdsType::INTERSTITIAL, network, config) {}
  ~AppLovinInterstitial() override;

  bool Available() const override;
  void Init() override;
  void Load() override;
  void Show() override;

 private:
  void OnHidden();
  void OnDisplayFailed();
};

}  // namespace orvix::ads

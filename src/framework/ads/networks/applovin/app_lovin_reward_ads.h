#pragma once

#include "framework/ads/networks/ads_displayer.h"

namespace orvix::ads {

// The rewarded ad: watched to the end only when the SDK granted the reward before the ad closed.
class AppLovinRewardAds : public AutoHideDisplayer {
 public:
  AppLovinRewardAds(AdsNetwork& network, DisplayConfig config)
      : AutoHideDisplayer(AdsType::REWARDED, network, config) {}
  ~AppLovinRewardAds() override;

  // A development build always has one to show.
  bool Available() const override;
  void Init() override;
  void Load() override;
  void Show() override;

  bool videoCompleted = false;

 private:
  void OnDisplayed();
  void OnDisplayFailed();
  void OnHidden();
};

}  // namespace orvix::ads

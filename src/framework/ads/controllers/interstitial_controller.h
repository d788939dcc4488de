#pragma once

#include "engine/core/date_time.h"
#include "framework/ads/controllers/ads_controller.h"

namespace orvix::ads {

// Shows interstitials no more often than the facade's cool-down allows; the cool-down restarts at each show and,
// when the rewarded controller was made first, whenever a rewarded ad closes. A refused request is answered false.
class InterstitialController : public FullScreenAdsController {
 public:
  static void Reflect(engine::TypeInfo<InterstitialController>& type) { type.Base<AdsController>(); }

  // The cool-down starts with the ad layer.
  InterstitialController();

  void UpdateNextShowTime();
  engine::DateTime NextShowTime() const { return nextShowTime_; }

  bool ShouldShowAds() const override;
  void Init() override;
  void ShowAds() override;
  // The ad closes by itself.
  void HideAds() override {}
  void OnAdsShow(AdsDisplayer& displayer) override;
  void OnAdsLoaded(AdsDisplayer& displayer) override;
  void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;
  void OnAdsClicked(AdsDisplayer& displayer) override;

  // Lets the next request through the cool-down; the facade sets and clears it around one request.
  bool forceShow = false;

 private:
  engine::DateTime nextShowTime_;
};

}  // namespace orvix::ads

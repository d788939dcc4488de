#pragma once

#include "framework/ads/controllers/ads_controller.h"

namespace orvix::ads {

// Shows one rewarded interstitial at a time; like the rewarded controller without named placements.
class RewardInterController : public FullScreenAdsController {
 public:
  static void Reflect(engine::TypeInfo<RewardInterController>& type) { type.Base<AdsController>(); }

  RewardInterController() : FullScreenAdsController(AdsType::RWD_INTER) {}

  void Init() override {}
  void ShowAds() override;
  void HideAds() override {}
  void OnAdsShow(AdsDisplayer& displayer) override;
  void OnAdsShowComplete(AdsDisplayer& displayer) override;
  void OnAdsCancel(AdsDisplayer& displayer) override;
};

}  // namespace orvix::ads

#pragma once

#include <optional>
#include <string>

#include "framework/ads/controllers/ads_controller.h"

namespace orvix::ads {

// A rewarded unit that shows a network placement chosen by the named placement of the request.
class NamedPlacementDisplayer {
 public:
  virtual ~NamedPlacementDisplayer() = default;
  virtual void SetCustomPlacementName(const std::optional<std::string>& name) = 0;
};

// Shows one rewarded ad at a time. The reward reaches the requester through the facade's completion callback,
// which the unit answers when the ad closes; a request that finds no unit is never answered.
class RewardAdsController : public FullScreenAdsController {
 public:
  static void Reflect(engine::TypeInfo<RewardAdsController>& type) { type.Base<AdsController>(); }

  RewardAdsController() : FullScreenAdsController(AdsType::REWARDED) {}

  void Init() override {}
  void ShowAds() override;
  void HideAds() override {}
  void OnAdsShow(AdsDisplayer& displayer) override;
  void OnAdsShowComplete(AdsDisplayer& displayer) override;
  void OnAdsCancel(AdsDisplayer& displayer) override;
  void OnAdsLoaded(AdsDisplayer& displayer) override;
  void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) override;
  void OnAdsClicked(AdsDisplayer& displayer) override;

  // The named placement of the next request; set by the facade.
  std::optional<std::string> customPlacementName;
};

}  // namespace orvix::ads

/*
 * Starts a rewarded ad when none is showing and forwards what happens to it to tracking and to the
 * facade's events. Completion and cancelling arrive through separate handlers; neither calls the
 * requester's stored callback, they only report.
 */
#include "framework/ads/controllers/reward_ads_controller.h"

#include "framework/ads/facade/ads.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix::ads {

using tracking::TrackingManager;

void RewardAdsController::ShowAds() {
  // A call during a running ad is dropped before a unit is looked up, so it does not count as a
  // no-fill.
  if (isShowing_) return;
  AdsDisplayer* displayer = AvailableDisplayer();
  if (!displayer) {
    TrackingManager::OnRewardAdsNoFill();
    return;
  }
  if (displayer->NetworkID() == AdsNetworkID::IRONSRC) {
    // Only an IRONSRC unit that also implements NamedPlacementDisplayer gets the name; for others
    // the ad shows without it. The optional is passed on even when it holds no name.
    if (auto* named = dynamic_cast<NamedPlacementDisplayer*>(displayer))
      named->SetCustomPlacementName(customPlacementName);
  }
  ShowCurrent(*displayer);
}

void RewardAdsController::OnAdsShow(AdsDisplayer& displayer) {
  AdsController::OnAdsShow(displayer);
  TrackingManager::OnRewardAdsShow(displayer.NetworkName(), displayer.Placement(), Action());
  Ads::OnRewardedAdShowed()(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsShowComplete(AdsDisplayer& displayer) {
  TrackingManager::OnRewardAdsComplete(displayer.NetworkName(), displayer.Placement(), Action());
  Ads::OnRewardedAdCompleted()(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsCancel(AdsDisplayer& displayer) {
  TrackingManager::OnRewardAdsCanceled(displayer.NetworkName(), displayer.Placement(), Action());
  Ads::OnRewardedAdCanceled()(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsLoaded(AdsDisplayer& displayer) {
  AdsController::OnAdsLoaded(displayer);
  TrackingManager::OnRewardAdsLoad(displayer.NetworkName(), displayer.Placement());
  Ads::OnRewardedAdLoaded()(displayer.NetworkName(), displayer.Placement());
}

void RewardAdsController::OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) {
  // The error code and message go to the facade's event only; tracking learns just the network and
  // the placement.
  TrackingManager::OnRewardAdsLoadFailed(displayer.NetworkName(), displayer.Placement());
  Ads::OnRewardedAdLoadFailed()(displayer.NetworkName(), displayer.Placement(), code, message);
}

void RewardAdsController::OnAdsClicked(AdsDisplayer& displayer) {
  TrackingManager::OnRewardAdsClick(displayer.NetworkName(), displayer.Placement(), Action());
  Ads::OnRewardedAdClicked()(displayer.NetworkName(), displayer.Placement());
}

}  // namespace orvix::ads

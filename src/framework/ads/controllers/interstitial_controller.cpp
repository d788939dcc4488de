/*
 * Holds interstitials back until a stored time has passed and forwards unit events to tracking and
 * to the facade. ShowAds either starts a unit or answers the stored request with false through the
 * facade.
 */
#include "framework/ads/controllers/interstitial_controller.h"

#include "engine/core/time.h"
#include "framework/ads/facade/ads.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix::ads {

using tracking::TrackingManager;

InterstitialController::InterstitialController() : FullScreenAdsController(AdsType::INTERSTITIAL) {
  UpdateNextShowTime();
}

void InterstitialController::UpdateNextShowTime() {
  // The duration is read at each restart: at 12:00:00 with 30 seconds the stamp becomes 12:00:30,
  // and a duration changed later counts from the next restart.
  nextShowTime_ = engine::time::Now().AddSeconds(Ads::InterAdSkipDuration());
}

bool InterstitialController::ShouldShowAds() const {
  // Refuses only while the stamp lies ahead, so with 12:00:30 stored, a request at 12:00:29 fails
  // and one at 12:00:30 passes.
  return !Ads::InterAdSkipEnabled() || !(nextShowTime_ > engine::time::Now());
}

void InterstitialController::Init() {
  if (AdsController* rewarded = Ads::GetAdsController(AdsType::REWARDED)) {
    rewarded->onAdsHide.Add([this](AdsDisplayer&) { UpdateNextShowTime(); }, engine::ListenerOwner::Key(this));
  }
}

void InterstitialController::ShowAds() {
  // forceShow skips the cool-down but not the need for a loaded unit. The cool-down restarts only
  // once a unit is found, so a no-fill leaves the stamp as it was.
  if (forceShow || ShouldShowAds()) {
    if (AdsDisplayer* displayer = AvailableDisplayer()) {
      UpdateNextShowTime();
      ShowCurrent(*displayer);
      return;
    }
    TrackingManager::OnInterstitialNoFill();
  }
  // Reached both from the cool-down and from a no-fill, but only the latter is tracked as one.
  Ads::UpdateShowAdsComplete(AdsType::INTERSTITIAL, false);
}

void InterstitialController::OnAdsShow(AdsDisplayer& displayer) {
  AdsController::OnAdsShow(displayer);
  TrackingManager::OnInterstitialShow(displayer.NetworkName(), displayer.Placement(), Action());
  Ads::OnInterAdShowed()(displayer.NetworkName(), displayer.Placement());
}

void InterstitialController::OnAdsLoaded(AdsDisplayer& displayer) {
  AdsController::OnAdsLoaded(displayer);
  TrackingManager::OnInterstitialLoad(displayer.NetworkName(), displayer.Placement());
  Ads::OnInterAdLoaded()(displayer.NetworkName(), displayer.Placement());
}

void InterstitialController::OnAdsLoadFailed(AdsDisplayer& displayer, int code, const std::string& message) {
  TrackingManager::OnInterstitialLoadFailed(displayer.NetworkName(), displayer.Placement());
  Ads::OnInterAdLoadFailed()(displayer.NetworkName(), displayer.Placement(), code, message);
}

void InterstitialController::OnAdsClicked(AdsDisplayer& displayer) {
  TrackingManager::OnInterstitialClick(displayer.NetworkName(), displayer.Placement());
  Ads::OnInterAdClicked()(displayer.NetworkName(), displayer.Placement());
}

}  // namespace orvix::ads

/*
 * Starts a rewarded interstitial when none is showing and reports show, completion and cancelling
 * to tracking, without raising facade events. The reports describe current_ rather than the unit
 * passed in, and are left out while current_ is null.
 */
#include "framework/ads/controllers/reward_inter_controller.h"

#include "framework/tracking/tracking_manager.h"

namespace orvix::ads {

using tracking::TrackingManager;

void RewardInterController::ShowAds() {
  if (isShowing_) return;
  AdsDisplayer* displayer = AvailableDisplayer();
  if (!displayer) {
    TrackingManager::OnRewardInterNoFill();
    return;
  }
  ShowCurrent(*displayer);
}

void RewardInterController::OnAdsShow(AdsDisplayer& displayer) {
  AdsController::OnAdsShow(displayer);
  if (current_) TrackingManager::OnRewardInterShow(current_->NetworkName(), current_->Placement(), Action());
}

void RewardInterController::OnAdsShowComplete(AdsDisplayer&) {
  if (current_) TrackingManager::OnRewardInterShowComplete(current_->NetworkName(), current_->Placement());
}

void RewardInterController::OnAdsCancel(AdsDisplayer&) {
  if (current_) TrackingManager::OnRewardInterCancel(current_->NetworkName(), current_->Placement(), Action());
}

}  // namespace orvix::ads

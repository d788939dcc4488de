/*
 * Tracks the banner on screen in current_ and the wish for one in isShowing_. ShowAds records the
 * wish even when no banner is available, OnAdsLoaded fulfils it later or swaps in a better unit,
 * and HideAds clears both.
 */
#include "framework/ads/controllers/banner_controller.h"

#include "framework/ads/facade/ads.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix::ads {

using tracking::TrackingManager;

glm::vec2 BannerController::DisplaySize() const { return current_ ? current_->Size() : glm::vec2(0, 0); }

void BannerController::Init() {
  onAdsShow.Add([](AdsDisplayer&) { Ads::onBannerVisibilityChanged()(true); });
  onAdsHide.Add([](AdsDisplayer&) { Ads::onBannerVisibilityChanged()(false); });
}

void BannerController::ShowAds() {
  if (!ShouldShowAds()) return;
  AdsDisplayer* previous = current_;
  current_ = AvailableDisplayer();
  if (previous && previous != current_) previous->Hide();
  isShowing_ = true;
  if (!ironSourceBanner_) ironSourceBanner_ = FindAdDisplayer(AdsNetworkID::IRONSRC);
  if (ironSourceBanner_) ironSourceBanner_->Load();
  if (!current_) {
    TrackingManager::OnBannerNoFill();
    return;
  }
  current_->Show();
  TrackingManager::OnBannerShow(current_->NetworkName(), current_->Placement());
  onAdsShow(*current_);
}

void BannerController::HideAds() {
  isShowing_ = false;
  if (!current_) return;
  AdsDisplayer* hidden = current_;
  // Cleared before the unit is hidden and the event goes out, so a listener that asks for
  // DisplaySize gets zero.
  current_ = nullptr;
  hidden->Hide();
  onAdsHide(*hidden);
}

void BannerController::OnAdsLoaded(AdsDisplayer& displayer) {
  AdsController::OnAdsLoaded(displayer);
  TrackingManager::OnBannerLoad(displayer.NetworkName(), displayer.Placement());
  if (current_) {
    // The lower order wins: with order 2 on screen, a loaded 1 takes over, while a 2 or 3 changes
    // nothing. Equality also covers the current banner loading again.
    if (displayer.Config().order >= current_->Config().order) return;
    current_->Hide();
  } else if (!isShowing_) {
    // No banner is wanted now, so the loaded one is kept off the screen.
    displayer.Hide();
    return;
  }
  current_ = &displayer;
  ShowCurrent();
}

void BannerController::ShowCurrent() {
  current_->Show();
  onAdsShow(*current_);
  TrackingManager::OnBannerShow(current_->NetworkName(), current_->Placement());
}

void BannerController::OnAdsLoadFailed(AdsDisplayer& displayer, int, const std::string&) {
  TrackingManager::OnBannerLoadFailed(displayer.NetworkName(), displayer.Placement());
}

}  // namespace orvix::ads

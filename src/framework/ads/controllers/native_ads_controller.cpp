/*
 * Shows and hides native ads by request, keeping one showing flag for each size while a single
 * unit, picked in OnAllSet, serves them all. Requests made before a unit is picked do nothing.
 */
#include "framework/ads/controllers/native_ads_controller.h"

#include "engine/core/log.h"
#include "framework/ads/facade/ads.h"
#include "framework/startup/remote_config/remote_config.h"

namespace orvix::ads {

bool NativeAdsController::Showing(NativeAdsType size) const {
  auto found = showings_.find(size);
  // A size without an entry counts as not showing.
  return found != showings_.end() && found->second;
}

void NativeAdsController::AddDisplayer(std::shared_ptr<AdsDisplayer> displayer) {
  if (!dynamic_cast<NativeAdsDisplayer*>(displayer.get())) {
    engine::LogError("NativeAdsController only accept NativeAdsDisplayer");
    return;
  }
  AdsController::AddDisplayer(std::move(displayer));
}

void NativeAdsController::OnAllSet() {
  AdsDisplayer* chosen = nullptr;
  if (Ads::GetAdsConfig().nativeAds.useRUConfig) {
    // Without a remote value the flag is false, which selects ADMOB.
    bool appLovin = RemoteConfig::GetBool(std::string(kNativeNetworkRemoteKey), false);
    chosen = FindAdDisplayer(appLovin ? AdsNetworkID::APPLOVIN : AdsNetworkID::ADMOB);
    engine::LogInfo("OnAllSet: {}", appLovin ? "APPLOVIN" : "ADMOB");
  } else {
    chosen = HighestOrderDisplayer();
    if (chosen) engine::LogInfo("OnAllSet: {}", chosen->ToString());
  }
  // The cast holds because AddDisplayer turns away other kinds of unit.
  nativeAd_ = static_cast<NativeAdsDisplayer*>(chosen);
  if (nativeAd_) nativeAd_->SetEnabled(true);
}

void NativeAdsController::ShowAds(const NativeAdsData& request) {
  // A repeated request for a size already showing stops here, so listeners do not get a second
  // show event before the hide.
  if (Showing(request.type) || !nativeAd_) return;
  // The request must be stored first, since Show takes no argument that tells the unit what to
  // present.
  nativeAd_->adsData = request;
  nativeAd_->Show();
  showings_[request.type] = true;
  onAdsShow(*nativeAd_);
}

void NativeAdsController::HideAds(const NativeAdsData& request) {
  if (!Showing(request.type)) return;
  showings_[request.type] = false;
  if (!nativeAd_) return;
  nativeAd_->adsData = request;
  nativeAd_->Hide();
  onAdsHide(*nativeAd_);
}

bool NativeAdsController::IsAdReady(NativeAdsType size) const { return nativeAd_ && nativeAd_->IsAdsReady(size); }

}  // namespace orvix::ads

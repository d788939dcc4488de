#pragma once

#include "framework/ads/controllers/ads_controller.h"
#include "framework/ads/networks/app_open_ads_displayer.h"

namespace orvix::ads {

// Shows an app-open ad when the app comes back to the foreground, and at most one at launch when one loads in
// time. It is silenced while a rewarded ad or an interstitial is on screen, for those of the two made before it.
class AppOpenAdsController : public AdsController {
 public:
  static void Reflect(engine::TypeInfo<AppOpenAdsController>& type) { type.Base<AdsController>(); }

  static constexpr const char* kFirstLaunchKey = "app_open_first_launch";

  AppOpenAdsController() : AdsController(AdsType::APP_OPEN) {}

  AppOpenAdsDisplayer* AppOpenAd() const { return appOpenAd_; }
  bool ShowAtLoaded() const { return showAtLoaded_; }
  bool CachedDisplayable() const { return cachedDisplayable_; }

  // Passes the flag on to the chosen unit.
  void SetDisplayable(bool displayable) override;
  // Takes app-open units only.
  void AddDisplayer(std::shared_ptr<AdsDisplayer> displayer) override;
  void Init() override;
  void OnAllSet() override;
  void ShowAds() override;
  void HideAds() override {}
  void OnAdsLoaded(AdsDisplayer& displayer) override;
  void OnAdsHide(AdsDisplayer& displayer) override;

  void CacheDisplayable(bool displayable);
  void RestoreDisplayable();

 private:
  void HookOnto(AdsType type);
  void OnFullScreenShow();
  void OnFullScreenHide();

  bool showAtLoaded_ = false;
  // Game seconds after which a loaded ad is no longer shown at launch.
  double showAtLoadedTimeout_ = 0;
  AppOpenAdsDisplayer* appOpenAd_ = nullptr;
  bool cachedDisplayable_ = true;
};

}  // namespace orvix::ads

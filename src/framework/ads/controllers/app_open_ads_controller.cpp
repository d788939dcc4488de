/*
 * Picks one app-open unit once the units are added and shows it on request, or once after loading
 * within the launch window. Init opens that window and listens to the rewarded and interstitial
 * controllers, whose ads switch this controller off while they run. Until OnAllSet has chosen,
 * appOpenAd_ is null and nothing can be shown.
 */
#include "framework/ads/controllers/app_open_ads_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "framework/ads/facade/ads.h"
#include "framework/startup/remote_config/remote_config.h"

namespace orvix::ads {

void AppOpenAdsController::SetDisplayable(bool displayable) {
  AdsController::SetDisplayable(displayable);
  if (appOpenAd_) appOpenAd_->SetDisplayable(displayable);
}

void AppOpenAdsController::AddDisplayer(std::shared_ptr<AdsDisplayer> displayer) {
  if (!dynamic_cast<AppOpenAdsDisplayer*>(displayer.get())) {
    engine::LogError("AppOpenAdsController only accept AppOpenAdsDisplayer");
    return;
  }
  AdsController::AddDisplayer(std::move(displayer));
}

void AppOpenAdsController::Init() {
  const AppOpenAdsConfig& settings = Ads::GetAppOpenAdsConfig();
  showAtLoaded_ = settings.showAtLaunch;
  // The window closes at an absolute time: started at second 2 with a timeout of 5, it closes at
  // 7, and a unit that loads at 8 comes too late.
  showAtLoadedTimeout_ = engine::time::Seconds() + settings.showAtLaunchTimeout;
  engine::Preferences& preferences = engine::Preferences::Get();
  // A missing key reads as 1, so a fresh install counts as the first launch; the 0 saved here
  // keeps later launches out of this branch.
  if (preferences.GetInt(kFirstLaunchKey, 1) == 1) {
    preferences.SetInt(kFirstLaunchKey, 0);
    preferences.Save();
    showAtLoaded_ = !settings.skipAtFirstLaunch;
  }
  HookOnto(AdsType::REWARDED);
  HookOnto(AdsType::INTERSTITIAL);
}

void AppOpenAdsController::HookOnto(AdsType type) {
  AdsController* controller = Ads::GetAdsController(type);
  // The lookup gives null for a controller not made yet, and its ads then do not silence this one.
  if (!controller) return;
  engine::ListenerOwner owner = engine::ListenerOwner::Key(this);
  controller->onAdsShow.Add([this](AdsDisplayer&) { OnFullScreenShow(); }, owner);
  controller->onAdsHide.Add([this](AdsDisplayer&) { OnFullScreenHide(); }, owner);
}

void AppOpenAdsController::OnFullScreenShow() {
  // The flag must be saved before it is cleared; the other way round, the hide handler would
  // restore false.
  cachedDisplayable_ = Displayable();
  SetDisplayable(false);
  if (appOpenAd_) appOpenAd_->UpdateNextShowTime();
}

void AppOpenAdsController::OnFullScreenHide() {
  SetDisplayable(cachedDisplayable_);
  if (appOpenAd_) appOpenAd_->UpdateNextShowTime();
}

void AppOpenAdsController::CacheDisplayable(bool displayable) {
  cachedDisplayable_ = Displayable();
  SetDisplayable(displayable);
}

void AppOpenAdsController::RestoreDisplayable() { SetDisplayable(cachedDisplayable_); }

void AppOpenAdsController::OnAllSet() {
  AdsDisplayer* chosen = nullptr;
  if (Ads::GetAdsConfig().appOpenAds.useRUConfig) {
    bool appLovin = RemoteConfig::GetBool(std::string(kAppOpenNetworkRemoteKey), false);
    chosen = FindAdDisplayer(appLovin ? AdsNetworkID::APPLOVIN : AdsNetworkID::ADMOB);
  } else {
    chosen = HighestOrderDisplayer();
  }
  // The cast holds because AddDisplayer lets in app-open units only; a null result stays null.
  appOpenAd_ = static_cast<AppOpenAdsDisplayer*>(chosen);
  if (appOpenAd_) appOpenAd_->SetEnabled(true);
}

void AppOpenAdsController::ShowAds() {
  if (!Displayable()) return;
  Ads::OnAppOpenAdWillShow()();
  if (appOpenAd_) appOpenAd_->Show();
}

void AppOpenAdsController::OnAdsLoaded(AdsDisplayer&) {
  if (!appOpenAd_ || !appOpenAd_->Available() || !showAtLoaded_) return;
  float timeout = Ads::GetAppOpenAdsConfig().showAtLaunchTimeout;
  // A timeout of 0 means no limit, so the closing time is not checked then.
  if (timeout != 0 && engine::time::Seconds() > showAtLoadedTimeout_) return;
  // Cleared before showing, so a later load cannot start a second launch ad.
  showAtLoaded_ = false;
  Ads::OnAppOpenAdWillShow()();
  appOpenAd_->Show();
}

void AppOpenAdsController::OnAdsHide(AdsDisplayer&) { Ads::OnAppOpenAdHide()(); }

}  // namespace orvix::ads

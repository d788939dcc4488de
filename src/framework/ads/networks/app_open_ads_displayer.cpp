/*
 * Offers an app-open ad only when the cool-down has passed, the displayable flag is set and an ad
 * is loaded. The cool-down is a single deadline, which starts at the time of construction and so
 * delays nothing at first.
 */
#include "framework/ads/networks/app_open_ads_displayer.h"

#include "engine/core/time.h"
#include "framework/ads/facade/ads.h"

namespace orvix::ads {

AppOpenAdsDisplayer::AppOpenAdsDisplayer(AdsType type, AdsNetwork& network, DisplayConfig config)
    : AdsDisplayer(type, network, std::move(config)), nextShowTime_(engine::time::Now()) {
  const AppOpenAdsConfig& settings = Ads::GetAppOpenAdsConfig();
  skipAdsDuration = settings.skipAds ? settings.skipAdsDuration : 0;
}

bool AppOpenAdsDisplayer::Available() const {
  return nextShowTime_ < engine::time::Now() && displayable_ && AdsDisplayer::Available();
}

// With a duration of 30, a call at 12:00:00 keeps the unit unavailable up to and including
// 12:00:30.
void AppOpenAdsDisplayer::UpdateNextShowTime() { nextShowTime_ = engine::time::Now().AddSeconds(skipAdsDuration); }

void AppOpenAdsDisplayer::SetDisplayable(bool displayable) { displayable_ = displayable; }

}  // namespace orvix::ads

/*
 * Enters the ad widget components in the engine's type registry, each under a string equal to its
 * class name.
 */
#include "framework/ads/widgets/ads_widgets_types.h"

#include "framework/ads/widgets/ui_ads_banner_background.h"
#include "framework/ads/widgets/ui_ads_format_button.h"
#include "framework/ads/widgets/ui_native_ads.h"
#include "framework/ads/widgets/ui_reward_ads_button.h"

namespace orvix::ads {

void RegisterAdsWidgetsTypes() {
  engine::types::Register<UIRewardAdsButton>("UIRewardAdsButton");
  engine::types::Register<UIAdsFormatButton>("UIAdsFormatButton");
  // Both interstitial buttons are declared in ui_ads_format_button.h beside their base, so they
  // have no include of their own.
  engine::types::Register<UIInterstitialButton>("UIInterstitialButton");
  engine::types::Register<UIRewardInterstitialButton>("UIRewardInterstitialButton");
  engine::types::Register<UINativeAds>("UINativeAds");
  engine::types::Register<UIAdsBannerBackground>("UIAdsBannerBackground");
}

}  // namespace orvix::ads

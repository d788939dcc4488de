/*
 * Makes the controller classes known to the engine's type registry, with the base AdsController
 * ahead of the classes whose Reflect names it as their base.
 */
#include "framework/ads/controllers/ads_controllers_types.h"

#include "framework/ads/controllers/app_open_ads_controller.h"
#include "framework/ads/controllers/banner_controller.h"
#include "framework/ads/controllers/interstitial_controller.h"
#include "framework/ads/controllers/native_ads_controller.h"
#include "framework/ads/controllers/reward_ads_controller.h"
#include "framework/ads/controllers/reward_inter_controller.h"

namespace orvix::ads {

void RegisterAdsControllersTypes() {
  // The registered names are plain literals, so renaming a class does not change its name in the
  // registry until the string is edited too.
  engine::types::Register<AdsController>("AdsController");
  engine::types::Register<BannerController>("BannerController");
  engine::types::Register<InterstitialController>("InterstitialController");
  engine::types::Register<RewardAdsController>("RewardAdsController");
  engine::types::Register<NativeAdsController>("NativeAdsController");
  engine::types::Register<RewardInterController>("RewardInterController");
  engine::types::Register<AppOpenAdsController>("AppOpenAdsController");
}

}  // namespace orvix::ads

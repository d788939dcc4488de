/*
 * Registers the ad-related components of the game with the reflection, each under a string equal
 * to its class name.
 */
#include "game/ads/ads_types.h"

#include "engine/core/reflection.h"
#include "game/ads/ads_level_handler.h"
#include "game/ads/banner_room_camera.h"
#include "game/ads/break_ads_controller.h"
#include "game/ads/change_main_view_for_vip.h"
#include "game/ads/change_size_for_vip.h"
#include "game/ads/check_ads.h"
#include "game/ads/check_vip.h"
#include "game/ads/hide_ads_when_muti_popup.h"
#include "game/ads/ui_ads_banner.h"
#include "game/ads/ui_ads_popup.h"
#include "game/ads/ui_banner_bg.h"
#include "game/ads/ui_currency_ads_reward.h"
#include "game/ads/ui_inter_ads_count_down.h"
#include "game/ads/ui_interstitial_ads.h"
#include "game/ads/ui_show_ads_popup.h"

namespace game {

// A new component in this folder needs its include above and a line here to be registered with the
// others. The string is a separate literal that the compiler does not check against the class, so
// renaming a class leaves the registered name as it was. ChangeMainViewForVip names
// ChangeSizeForVip as its base, and the base is registered before it.
void RegisterAdsTypes() {
  using engine::types::Register;
  Register<AdsLevelHandler>("AdsLevelHandler");
  Register<ChangeSizeForVip>("ChangeSizeForVip");
  Register<ChangeMainViewForVip>("ChangeMainViewForVip");
  Register<BannerRoomCamera>("BannerRoomCamera");
  Register<CheckAds>("CheckAds");
  Register<CheckVip>("CheckVip");
  Register<UIBannerBG>("UIBannerBG");
  Register<UIAdsBanner>("UIAdsBanner");
  Register<HideAdsWhenMutiPopup>("HideAdsWhenMutiPopup");
  Register<UIAdsPopup>("UIAdsPopup");
  Register<UICurrencyAdsReward>("UICurrencyAdsReward");
  Register<UIShowAdsPopup>("UIShowAdsPopup");
  Register<UIInterAdsCountDown>("UIInterAdsCountDown");
  Register<BreakAdsController>("BreakAdsController");
  Register<UIInterstitialAds>("UIInterstitialAds");
}

}  // namespace game

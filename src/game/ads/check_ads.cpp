/*
 * Keeps the ad layer in step with the VIP state from Start to OnDestroy, so disabling the
 * component does not stop it. A VIP player gets four formats switched off and the banner hidden;
 * otherwise display is allowed and the banner shown.
 */
#include "game/ads/check_ads.h"

#include "framework/ads/facade/ads.h"
#include "game/ads/vip_state.h"

namespace game {
namespace {

using orvix::AdsType;
using orvix::ads::Ads;
using Handler = orvix::BaseUserData::Handler;

}  // namespace

void CheckAds::Reflect(engine::TypeInfo<CheckAds>& type) { type.Base<engine::Component>(); }

void CheckAds::Start() { vip::Follow(Handler::Bind(*this, &CheckAds::OnChanged)); }

void CheckAds::OnDestroy() { vip::Unfollow(Handler::Bind(*this, &CheckAds::OnChanged)); }

void CheckAds::OnChanged(orvix::BaseUserData&) {
  if (vip::IsVip()) {
    for (AdsType type : {AdsType::BANNER, AdsType::INTERSTITIAL, AdsType::NATIVE, AdsType::APP_OPEN}) {
      Ads::SetDisplayable(type, false);
    }
    Ads::HideBanner();
    return;
  }
  // The formats switched off stay off until the ad layer starts anew.
  Ads::SetDisplayable(true);
  Ads::ShowBanner();
}

}  // namespace game

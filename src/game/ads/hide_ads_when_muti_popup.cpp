/*
 * Hides and shows an ad slot for players who are not VIP, driven by two broker events and by a
 * per-frame count of visible popups. The slot starts hidden, and isMulti separates the two
 * sources: it is set only when the popup count did the hiding.
 */
#include "game/ads/hide_ads_when_muti_popup.h"

#include "engine/scene/scene_object.h"
#include "engine/surfaces/popups.h"
#include "game/ads/vip_state.h"
#include "game/level/play/game_broker.h"

namespace game {
namespace {

using Handler = GameBroker::Handler;

}  // namespace

void HideAdsWhenMutiPopup::Reflect(engine::TypeInfo<HideAdsWhenMutiPopup>& type) {
  type.Base<engine::Component>()
      .Field("adsNode", &HideAdsWhenMutiPopup::adsNode)
      .Field("popupIndex", &HideAdsWhenMutiPopup::popupIndex);
}

void HideAdsWhenMutiPopup::OnCreate() {
  if (adsNode) adsNode->SetActive(false);
}

void HideAdsWhenMutiPopup::OnEnable() {
  GameBroker::Subscribe("HideNativeAds", Handler::Bind(*this, &HideAdsWhenMutiPopup::OnHideNativeAds), false);
  GameBroker::Subscribe("ShowNativeAds", Handler::Bind(*this, &HideAdsWhenMutiPopup::OnShowNativeAds), false);
}

void HideAdsWhenMutiPopup::OnDisable() {
  GameBroker::Unsubscribe("HideNativeAds", Handler::Bind(*this, &HideAdsWhenMutiPopup::OnHideNativeAds));
  GameBroker::Unsubscribe("ShowNativeAds", Handler::Bind(*this, &HideAdsWhenMutiPopup::OnShowNativeAds));
}

void HideAdsWhenMutiPopup::OnHideNativeAds(GameManager&) {
  if (!vip::IsVip() && adsNode) adsNode->SetActive(false);
}

void HideAdsWhenMutiPopup::OnShowNativeAds(GameManager&) {
  if (!vip::IsVip() && adsNode) adsNode->SetActive(true);
}

void HideAdsWhenMutiPopup::Update() {
  if (!adsNode || vip::IsVip()) return;
  auto shown = static_cast<int>(engine::Popups::Visible().size());
  // With popupIndex at 1, a second popup hides the slot and going back to one shows it again.
  if (shown > popupIndex && adsNode->ActiveSelf()) {
    adsNode->SetActive(false);
    isMulti = true;
  } else if (shown <= popupIndex && !adsNode->ActiveSelf() && isMulti) {
    adsNode->SetActive(true);
    isMulti = false;
  }
}

}  // namespace game

/*
 * Sizes the popup's body on show and turns the ad slot on only after the opening has finished and
 * a delay has passed. Start hides the slot, OnShowDone schedules it, and OnWillHide cancels the
 * schedule and hides it again.
 */
#include "game/ads/ui_ads_popup.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"
#include "game/ads/vip_state.h"

namespace game {

void UIAdsPopup::Reflect(engine::TypeInfo<UIAdsPopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("adsNode", &UIAdsPopup::adsNode)
      .Field("containerRect", &UIAdsPopup::containerRect)
      .Field("noAdsSize", &UIAdsPopup::noAdsSize)
      .Field("adsSize", &UIAdsPopup::adsSize)
      .Field("delayTime", &UIAdsPopup::delayTime);
}

void UIAdsPopup::Start() {
  if (adsNode) adsNode->SetActive(false);
}

void UIAdsPopup::OnShow() { CheckAds(); }

void UIAdsPopup::CheckAds() {
  if (containerRect) containerRect->SetSizeDelta(vip::IsVip() ? noAdsSize : adsSize);
}

void UIAdsPopup::OnShowDone() {
  BasePopup::OnShowDone();
  // A repeated call replaces the pending delay, so at most one is waiting.
  showAds_.Kill();
  showAds_ = engine::tween::DelayedCall(delayTime,
                                        [this] {
                                          // The state is read when the delay fires, so ad removal
                                          // bought in the meantime keeps the slot off.
                                          if (adsNode) adsNode->SetActive(!vip::IsVip());
                                        })
                 .InRealTime(true)
                 .SetTarget(*this);
}

void UIAdsPopup::OnWillHide() {
  BasePopup::OnWillHide();
  showAds_.Kill();
  showAds_.Reset();
  if (adsNode) adsNode->SetActive(false);
}

}  // namespace game

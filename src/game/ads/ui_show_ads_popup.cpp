/*
 * Hands the popup name set in the scene to the popup framework with the no-queue method, and keeps
 * no state between calls.
 */
#include "game/ads/ui_show_ads_popup.h"

#include "framework/ui/popups/base_popup.h"

namespace game {

void UIShowAdsPopup::Reflect(engine::TypeInfo<UIShowAdsPopup>& type) {
  type.Base<engine::Component>().Field("popupName", &UIShowAdsPopup::popupName).Method("Show", &UIShowAdsPopup::Show);
}

void UIShowAdsPopup::Show() { orvix::BasePopup::Show(popupName, orvix::PopupShowMethod::NO_QUEUE); }

}  // namespace game

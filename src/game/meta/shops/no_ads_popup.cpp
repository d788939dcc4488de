/*
 * Shows a popup that follows the VIP state from OnEnable to OnDisable and hides itself once the
 * player is VIP. A report that comes before the show is requested is kept in vipBeforeShow_ and
 * acted on in OnShow; a later one closes the popup directly.
 */
#include "game/meta/shops/no_ads_popup.h"

#include <any>

#include "game/ads/vip_state.h"

namespace game {
namespace {

using Handler = orvix::BaseUserData::Handler;

}  // namespace

void NoAdsPopup::Reflect(engine::TypeInfo<NoAdsPopup>& type) {
  type.Base<orvix::BasePopup>().Field("purchaseNode", &NoAdsPopup::purchaseNode);
}

NoAdsPopup* NoAdsPopup::Show(bool isShowPurchaseNode) {
  return orvix::BasePopup::ShowWithParamsAndMethod<NoAdsPopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE,
                                                               {std::any(isShowPurchaseNode)});
}

void NoAdsPopup::SetParams(const orvix::PopupParams& params) {
  // The pointer form of any_cast gives null for another stored type instead of throwing, so a
  // missing or mistyped parameter leaves the package hidden.
  const bool* show = params.empty() ? nullptr : std::any_cast<bool>(&params[0]);
  isShowPurchaseNode = show && *show;
  if (purchaseNode) purchaseNode->SetActive(isShowPurchaseNode);
}

void NoAdsPopup::OnEnable() {
  orvix::BasePopup::OnEnable();
  vip::Follow(Handler::Bind(*this, &NoAdsPopup::CheckVip));
}

void NoAdsPopup::OnDisable() {
  // The handler is built anew here, so it must name the same object and method as the one followed
  // in OnEnable.
  vip::Unfollow(Handler::Bind(*this, &NoAdsPopup::CheckVip));
  orvix::BasePopup::OnDisable();
}

void NoAdsPopup::OnShow() {
  if (vipBeforeShow_) Close();
}

void NoAdsPopup::CheckVip(orvix::BaseUserData&) {
  if (!vip::IsVip()) return;
  // Told at once while the popup is still being made: it closes as soon as its show begins.
  if (!PopupHandle().IsShowRequested()) {
    vipBeforeShow_ = true;
    return;
  }
  Close();
}

void NoAdsPopup::Close() {
  // Further VIP reports can arrive while the popup is going away; Hide is still requested only
  // once.
  if (closing_) return;
  closing_ = true;
  Hide();
}

}  // namespace game

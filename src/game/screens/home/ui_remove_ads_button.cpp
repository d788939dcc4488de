/*
 * Opens the no-ads popup and shows its object only while the player's VIP value is 0. The value is
 * followed from OnEnable to OnDisable, and each notice goes to OnCheckVip.
 */
#include "game/screens/home/ui_remove_ads_button.h"

#include "game/ads/vip_state.h"
#include "game/meta/shops/no_ads_popup.h"
#include "game/state/user_property.h"

namespace game {
namespace {

using Handler = orvix::BaseUserData::Handler;

}  // namespace

void UIRemoveAdsButton::Reflect(engine::TypeInfo<UIRemoveAdsButton>& type) {
  type.Base<engine::Component>()
      .Field("_button", &UIRemoveAdsButton::_button)
      .Field("isShowPurchase", &UIRemoveAdsButton::isShowPurchase)
      .Method("Show", &UIRemoveAdsButton::Show);
}

engine::Button* UIRemoveAdsButton::Button() {
  // Looked up on first need and then kept, so a button assigned beforehand takes precedence.
  if (!_button) _button = Owner().GetComponentInChildren<engine::Button>(true);
  return _button.Get();
}

void UIRemoveAdsButton::Start() {
  if (engine::Button* button = Button()) button->onClick.Add([this] { Show(); }, this);
}

void UIRemoveAdsButton::OnEnable() { vip::Follow(Handler::Bind(*this, &UIRemoveAdsButton::OnCheckVip)); }

// The handler is rebuilt from the same object and method to match the one given to Follow.
void UIRemoveAdsButton::OnDisable() { vip::Unfollow(Handler::Bind(*this, &UIRemoveAdsButton::OnCheckVip)); }

void UIRemoveAdsButton::Show() { NoAdsPopup::Show(isShowPurchase); }

// Rereads the VIP value and ignores the data passed in.
void UIRemoveAdsButton::OnCheckVip(orvix::BaseUserData&) { Owner().SetActive(UserProperty::Vip().AsInt() == 0); }

}  // namespace game

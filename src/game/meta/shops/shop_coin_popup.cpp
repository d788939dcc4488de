/*
 * Shows the coin shop and remembers the popup opened last in a shared handle, which ins and
 * Dismiss use. While enabled it listens for the purchase success event, and isShopIngame decides
 * whether that closes it. Scrolling is off from OnShow until OnShowDone.
 */
#include "game/meta/shops/shop_coin_popup.h"

#include "engine/core/process_reset.h"
#include "game/state/purchase_handler.h"

namespace game {
namespace {

engine::Handle<ShopCoinPopup>& Instance() {
  static engine::ProcessState<engine::Handle<ShopCoinPopup>> instance;
  return instance.Get();
}

}  // namespace

void ShopCoinPopup::Reflect(engine::TypeInfo<ShopCoinPopup>& type) {
  type.Base<BasePopupExt>().Field("scroll", &ShopCoinPopup::scroll);
}

ShopCoinPopup* ShopCoinPopup::Show(bool isShopIngame) {
  ShopCoinPopup* popup = orvix::BasePopup::Show<ShopCoinPopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
  // Stored even when Show gave null, so ins does not go on returning an earlier popup.
  Instance() = engine::Handle<ShopCoinPopup>(popup);
  if (popup) popup->isShopIngame = isShopIngame;
  return popup;
}

void ShopCoinPopup::Dismiss() {
  if (ShopCoinPopup* popup = ins()) popup->Hide();
  Instance() = {};
}

ShopCoinPopup* ShopCoinPopup::ins() { return Instance().Get(); }

void ShopCoinPopup::OnEnable() {
  BasePopupExt::OnEnable();
  PurchaseHandler::onPurchaseSuccess().Add([this] { OnPurchaseSuccess(); }, this);
}

void ShopCoinPopup::OnDisable() {
  // Removes what OnEnable added; without it, enabling the popup again would leave two listeners.
  PurchaseHandler::onPurchaseSuccess().RemoveOwner(this);
  BasePopupExt::OnDisable();
}

void ShopCoinPopup::OnShow() {
  BasePopupExt::OnShow();
  // A drag during the opening animation would fling the list before the player can see it.
  SetScrolling(false);
}

void ShopCoinPopup::OnShowDone() {
  BasePopupExt::OnShowDone();
  SetScrolling(true);
}

void ShopCoinPopup::SetScrolling(bool on) {
  if (!scroll) return;
  scroll->vertical = on;
  // Inertia is switched together with dragging, so that leftover speed cannot move the list while
  // it is locked.
  scroll->inertia = on;
}

void ShopCoinPopup::OnPurchaseSuccess() {
  // PurchasePopup can raise this event as it hides, in which case the shop closes along with the
  // note.
  if (!isShopIngame) Hide();
}

}  // namespace game

/*
 * Runs the base purchase handling first, then raises OnIAPClick for the screen's listeners.
 */
#include "game/ui/widgets/ui_iap_package_ext.h"

namespace game {

void UIIAPPackageExt::Reflect(engine::TypeInfo<UIIAPPackageExt>& type) { type.Base<orvix::UIIAPPackage>(); }

void UIIAPPackageExt::OnPurchaseClicked() {
  UIIAPPackage::OnPurchaseClicked();
  OnIAPClick.Raise();
}

}  // namespace game

/*
 * Exposes the package id through reflection and does nothing else.
 */
#include "game/meta/shops/ui_iap_limit.h"

namespace game {

void UIIAPLimit::Reflect(engine::TypeInfo<UIIAPLimit>& type) {
  type.Base<engine::Component>().Field("iapPackageId", &UIIAPLimit::iapPackageId);
}

}  // namespace game

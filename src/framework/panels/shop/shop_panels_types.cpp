/*
 * Registers the shop's component types under the names given here, the offer row before its panel.
 */
#include "framework/panels/shop/shop_panels_types.h"

#include "engine/core/reflection.h"
#include "framework/panels/shop/ui_shop.h"
#include "framework/panels/shop/ui_shop_item.h"

namespace orvix {

void RegisterShopPanelsTypes() {
  engine::types::Register<UIShopItem>("UIShopItem");
  engine::types::Register<UIShop>("UIShop");
}

}  // namespace orvix

/*
 * Registers the offer, shop and player-part classes with the engine's type registry, each under
 * its own class name.
 */
#include "framework/player/shops/shops_types.h"

#include "framework/player/shops/shop.h"
#include "framework/player/shops/shop_item.h"
#include "framework/player/shops/user_shop.h"

namespace orvix {

void RegisterShopsTypes() {
  engine::types::Register<ShopItem>("ShopItem");
  engine::types::Register<Shop>("Shop");
  engine::types::Register<UserShop>("UserShop");
}

}  // namespace orvix

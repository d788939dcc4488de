#include "game/meta/shops/shops_types.h"

#include "engine/core/reflection.h"
#include "game/meta/shops/purchase_popup.h"
#include "game/meta/shops/shop_booster_popup.h"
#include "game/meta/shops/ui_purchase.h"

namespace game {

void RegisterShopsTypes() {
  using engine::types::Register;
  Register<PurchasePopup>("PurchasePopup");
  Register<UIPurchase>("UIPurchase");
  Register<ShopBoosterPopup>("ShopBoosterPopup");
}

}  // namespace game

/*
 * One function enters the shop classes and one enum in the engine's type registry, each class
 * under a text name spelled exactly like the class itself. It keeps no state and returns nothing.
 */
#include "game/meta/shops/shops_types.h"

#include "engine/core/reflection.h"
#include "game/meta/shops/check_offer.h"
#include "game/meta/shops/check_vip_iap.h"
#include "game/meta/shops/no_ads_popup.h"
#include "game/meta/shops/purchase_popup.h"
#include "game/meta/shops/set_weekly_shop.h"
#include "game/meta/shops/shop_booster_popup.h"
#include "game/meta/shops/shop_coin_popup.h"
#include "game/meta/shops/shop_in_week_handler.h"
#include "game/meta/shops/shop_life_popup.h"
#include "game/meta/shops/special_offer_popup.h"
#include "game/meta/shops/ui_iap_bonus.h"
#include "game/meta/shops/ui_iap_icon_status.h"
#include "game/meta/shops/ui_iap_limit.h"
#include "game/meta/shops/ui_icon.h"
#include "game/meta/shops/ui_purchase.h"
#include "game/meta/shops/ui_show_time.h"

namespace game {

void RegisterShopsTypes() {
  using engine::types::Register;
  // Pairs each enumerator with its text name. UIIAPBonus exposes a field of this type, so an
  // enumerator added to BonusType needs a pair here to be known by name.
  engine::RegisterEnum<BonusType>({{"Currency", BonusType::Currency}, {"Stat", BonusType::Stat}});
  // Popups and card components go through the same call. A new shop class needs its own line here,
  // and the string has to be kept in step when a class is renamed.
  Register<PurchasePopup>("PurchasePopup");
  Register<UIPurchase>("UIPurchase");
  Register<ShopBoosterPopup>("ShopBoosterPopup");
  Register<ShopCoinPopup>("ShopCoinPopup");
  Register<ShopLifePopup>("ShopLifePopup");
  Register<NoAdsPopup>("NoAdsPopup");
  Register<UIIAPBonus>("UIIAPBonus");
  Register<UIIAPIconStatus>("UIIAPIconStatus");
  Register<UIIcon>("UIIcon");
  Register<UIShowTime>("UIShowTime");
  Register<UIIAPLimit>("UIIAPLimit");
  Register<SetWeeklyShop>("SetWeeklyShop");
  Register<ShopInWeekHandler>("ShopInWeekHandler");
  Register<CheckOffer>("CheckOffer");
  Register<SpecialOfferPopup>("SpecialOfferPopup");
  Register<CheckVipIAP>("CheckVipIAP");
}

}  // namespace game

/*
 * Fills in one bonus on a package card each time the component is enabled. The amount comes from
 * the component or, failing that, from the game configuration, and the icon from whichever
 * definition the bonus type points to.
 */
#include "game/meta/shops/ui_iap_bonus.h"

#include <memory>

#include "framework/data/definitions/user_property_asset.h"
#include "framework/player/currency/currency.h"
#include "framework/player/currency/user_currency.h"
#include "game/level/config/game_config.h"

namespace game {

void UIIAPBonus::Reflect(engine::TypeInfo<UIIAPBonus>& type) {
  type.Base<engine::Component>()
      .Field("bonusType", &UIIAPBonus::bonusType)
      .Field("currencyId", &UIIAPBonus::currencyId)
      .Field("userStatId", &UIIAPBonus::userStatId)
      .Field("amount", &UIIAPBonus::amount)
      .Field("bonusName", &UIIAPBonus::bonusName)
      .Field("icon", &UIIAPBonus::icon)
      .Field("bonusText", &UIIAPBonus::bonusText);
}

void UIIAPBonus::OnEnable() {
  // With both ids at -1 no bonus is set, and the icon and text stay as they were.
  if (currencyId.id == -1 && userStatId.id == -1) return;
  int shown = amount;
  if (shown == 0) {
    GameConfig* config = GameConfig::Ins();
    shown = config ? config->adsPackagedItemBonus : 0;
  }
  ShowIcon();
  // A name wins over the number: amount 5 reads "5" only while bonusName is empty.
  if (bonusText) bonusText->SetText(!bonusName.empty() ? bonusName : std::to_string(shown));
}

void UIIAPBonus::ShowIcon() {
  if (!icon) return;
  if (bonusType == BonusType::Stat) {
    orvix::UserPropertyAsset* asset = orvix::UserPropertyAsset::Ins();
    std::shared_ptr<orvix::StatDefinition> stat = asset ? asset->FindStat(userStatId.id) : nullptr;
    // An unknown stat leaves the present sprite in place, as an unknown currency does below.
    if (stat) icon->SetSpriteField(stat->displayIcon);
    return;
  }
  if (std::shared_ptr<orvix::Currency> currency = orvix::UserCurrency::Get(currencyId.id)) {
    icon->SetSpriteField(currency->Icon());
  }
}

}  // namespace game

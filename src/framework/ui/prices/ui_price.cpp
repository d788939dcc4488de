/*
 * Draws a price from a shared price record and the player's matching currency. SetPrice and
 * SetPriceValue both replace the record and then redraw through UpdateUI, which takes the text
 * colour from UserCanPay and picks either the number or the wording for free.
 */
#include "framework/ui/prices/ui_price.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/foundation/text/number_ext.h"
#include "framework/player/currency/user_currency.h"

namespace orvix {

void UIPrice::Reflect(engine::TypeInfo<UIPrice>& type) {
  type.Base<engine::Component>()
      .Field("currencyId", &UIPrice::currencyId)
      .Field("icon", &UIPrice::icon)
      .Field("priceText", &UIPrice::priceText)
      .Field("color", &UIPrice::color)
      .Field("cantPayColor", &UIPrice::cantPayColor)
      .Field("digit", &UIPrice::digit)
      .Field("precision", &UIPrice::precision)
      .Method("UpdateUI", &UIPrice::UpdateUI);
}

void UIPrice::SetPrice(std::shared_ptr<orvix::PriceConfig> price) {
  price_ = std::move(price);
  // A null price drops the old record but leaves the currency and whatever is already drawn as
  // they were.
  if (!price_) return;
  currencyId = price_->currencyId;
  if (std::shared_ptr<orvix::Currency> currency = GetCurrency(); currency && icon)
    icon->SetSprite(currency->Icon().name);
  UpdateUI();
}

void UIPrice::SetPriceValue(std::int64_t priceValue) {
  price_ = std::make_shared<orvix::PriceConfig>(currencyId.id, priceValue);
  UpdateUI();
}

std::shared_ptr<Currency> UIPrice::GetCurrency() const { return UserCurrency::Get(currencyId.id); }

bool UIPrice::UserCanPay() const {
  std::shared_ptr<orvix::Currency> currency = GetCurrency();
  // Holding exactly the price is enough: 100 pays a price of 100. Without a price or a currency
  // the answer is false.
  return price_ && currency && currency->Value() >= static_cast<double>(price_->value);
}

void UIPrice::UpdateUI() {
  if (!price_ || !GetCurrency() || !priceText) return;
  priceText->color = UserCanPay() ? color : cantPayColor;
  engine::LocalizedText* loc = PriceLoc();
  if (price_->value != 0) {
    if (loc) loc->SetEnabled(false);
    priceText->SetText(NumberExt::ToShortString(price_->value, digit, precision));
  } else if (loc) {
    loc->SetEnabled(true);
    loc->SetTerm("TXT_FREE");
  } else {
    priceText->SetText("Free");
  }
  if (icon) icon->Owner().SetActive(price_->value != 0);
}

engine::LocalizedText* UIPrice::PriceLoc() {
  // The flag records that the search was made even when it found nothing, which an empty handle
  // alone could not tell. It stays false while priceText is unset, so a text assigned later is
  // still searched.
  if (!priceLocLooked_ && priceText) {
    priceLocLooked_ = true;
    priceLoc_ = priceText->GetComponent<engine::LocalizedText>();
  }
  return priceLoc_.Get();
}

}  // namespace orvix

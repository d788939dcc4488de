#pragma once

#include <cstdint>
#include <memory>

#include "engine/canvas/image.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/core/color.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/definitions/price_config.h"
#include "framework/data/ids/typed_ids.h"

namespace orvix {

class Currency;

// A price in one of the game's currencies: the amount in short form beside the currency's icon, coloured by
// whether the player can pay it; a price of 0 reads as the word for free. It does not follow the wallet by
// itself: its owner sets the price again when the wallet or the price changes.
class UIPrice : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIPrice>& type);

  // Keeps the record itself, shared with the definition that holds it, and takes its currency.
  void SetPrice(std::shared_ptr<orvix::PriceConfig> price);
  // Another amount in the widget's currency, in a record of the widget's own: a record handed to SetPrice is
  // never changed by this.
  void SetPriceValue(std::int64_t priceValue);
  // Draws nothing without a price, or for a currency the player does not have.
  void UpdateUI();

  const std::shared_ptr<orvix::PriceConfig>& GetPriceConfig() const { return price_; }
  // The player's currency of `currencyId`; null when the player has none.
  std::shared_ptr<orvix::Currency> GetCurrency() const;
  bool UserCanPay() const;

  CurrencyId currencyId = -1;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> priceText;
  engine::Color color{1, 1, 1, 1};
  engine::Color cantPayColor{1, 0, 0, 1};
  std::int32_t digit = 6;
  std::int32_t precision = 0;

 private:
  engine::LocalizedText* PriceLoc();

  std::shared_ptr<orvix::PriceConfig> price_;
  engine::Handle<engine::LocalizedText> priceLoc_;
  bool priceLocLooked_ = false;
};

}  // namespace orvix

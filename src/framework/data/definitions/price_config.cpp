/*
 * Resolves a price's currency through the game definition asset, formats the price as text and
 * scales its amount.
 */
#include "framework/data/definitions/price_config.h"

#include <cfenv>
#include <cmath>

#include "framework/data/definitions/game_definition_asset.h"

namespace orvix {

void PriceConfig::Reflect(engine::TypeInfo<PriceConfig>& type) {
  type.Field("currencyId", &PriceConfig::currencyId).Field("value", &PriceConfig::value);
}

const std::shared_ptr<CurrencyDefinition>& PriceConfig::GetCurrency() const {
  // A missing asset also leaves the cache null, so a price read before the asset exists can still
  // resolve later.
  if (!_currency) {
    GameDefinitionAsset* asset = GameDefinitionAsset::Ins();
    if (asset) _currency = asset->FindCurrency(currencyId);
  }
  return _currency;
}

std::string PriceConfig::CurrencyName() const {
  const std::shared_ptr<CurrencyDefinition>& currency = GetCurrency();
  return currency ? currency->name : std::string();
}

std::string PriceConfig::ToString() const { return CurrencyName() + " - " + std::to_string(value); }

// The result keeps the currency id. An amount of 10 times 0.25 is 2.5 and becomes 2, while 14
// times 0.25 is 3.5 and becomes 4.
PriceConfig PriceConfig::operator*(float factor) const {
  float product = static_cast<float>(value) * factor;
  // nearbyint rounds halves to even in the default rounding mode, which nothing here changes.
  double rounded = std::nearbyint(static_cast<double>(product));
  return PriceConfig(currencyId, engine::SaturatingCast<std::int64_t>(rounded));
}

}  // namespace orvix

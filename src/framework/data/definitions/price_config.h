#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/definitions/currency_definition.h"

namespace orvix {

// An amount of one currency: what a shop item, a spin or a lucky box costs.
struct PriceConfig {
  static void Reflect(engine::TypeInfo<PriceConfig>& type);

  PriceConfig() = default;
  PriceConfig(std::int32_t currencyId, std::int64_t value) : currencyId(currencyId), value(value) {}
  // A copy looks its currency up for itself, so that changing its currency id cannot leave it with another's.
  PriceConfig(const PriceConfig& other) : currencyId(other.currencyId), value(other.value) {}
  PriceConfig& operator=(const PriceConfig& other) {
    currencyId = other.currencyId;
    value = other.value;
    _currency.reset();
    return *this;
  }

  // Looked up on first read and kept; a currency not found is looked up again on the next read.
  const std::shared_ptr<CurrencyDefinition>& GetCurrency() const;
  // The scope under which widgets follow the player's balance; empty while the currency is unknown.
  std::string CurrencyName() const;
  // "Coin - 10"
  std::string ToString() const;

  // The product is taken in single precision and brought to a whole number with halves to even, so a value
  // above 2^24 loses precision.
  PriceConfig operator*(float factor) const;

  std::int32_t currencyId = -1;
  std::int64_t value = 10;

 private:
  mutable std::shared_ptr<CurrencyDefinition> _currency;
};

}  // namespace orvix

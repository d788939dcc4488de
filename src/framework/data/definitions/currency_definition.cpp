/*
 * Describes the currency records to reflection and resolves a currency amount to its definition.
 * Amounts and exchange rates hold currency ids rather than records, so the definition is looked up
 * in the game definition asset at the time of the call.
 */
#include "framework/data/definitions/currency_definition.h"

#include "framework/data/definitions/game_definition_asset.h"

namespace orvix {

// Gives null both when there is no asset instance and when no currency has the id, so callers must
// check the result.
std::shared_ptr<CurrencyDefinition> CurrencyDetail::GetDefinition(int definitionId) const {
  GameDefinitionAsset* asset = GameDefinitionAsset::Ins();
  return asset ? asset->FindCurrency(definitionId) : nullptr;
}

void CurrencyDefinition::Reflect(engine::TypeInfo<CurrencyDefinition>& type) {
  type.Base<BaseDefinition>()
      .Field("type", &CurrencyDefinition::type)
      .Field("numericType", &CurrencyDefinition::numericType)
      .Field("icon", &CurrencyDefinition::icon)
      .Field("bigIcon", &CurrencyDefinition::bigIcon)
      .Field("initialValue", &CurrencyDefinition::initialValue)
      .Field("maxValue", &CurrencyDefinition::maxValue)
      .Field("description", &CurrencyDefinition::description)
      .Field("growOverTime", &CurrencyDefinition::growOverTime)
      .Field("growValue", &CurrencyDefinition::growValue)
      .Field("growMaxValue", &CurrencyDefinition::growMaxValue)
      .Field("growPeriod", &CurrencyDefinition::growPeriod)
      .Field("sync", &CurrencyDefinition::sync);
}

void CurrencyDetail::Reflect(engine::TypeInfo<CurrencyDetail>& type) {
  ReflectDetail(type);
  type.Field("value", &CurrencyDetail::value);
}

// A rate works in one direction only: GetExchangeValue matches source and destination as written,
// so trading back needs a second record.
void CurrencyExchange::Reflect(engine::TypeInfo<CurrencyExchange>& type) {
  type.Field("srcCurrency", &CurrencyExchange::srcCurrency)
      .Field("destCurrency", &CurrencyExchange::destCurrency)
      .Field("srcValue", &CurrencyExchange::srcValue)
      .Field("destValue", &CurrencyExchange::destValue);
}

}  // namespace orvix

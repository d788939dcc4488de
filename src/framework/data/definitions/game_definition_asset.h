#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/actions/action_definition.h"
#include "framework/data/definitions/currency_definition.h"
#include "framework/data/definitions/feature_config.h"
#include "framework/data/definitions/game_records.h"
#include "framework/data/schema/enum_definition.h"
#include "framework/data/singleton_asset.h"

namespace orvix {

// The game's vocabulary: currencies and their exchange rates, game actions, enumerations, places, named game events
// and features. Everything that needs one of these by id finds it here. Lookups scan the lists in order and take
// the first match, or give null.
class GameDefinitionAsset : public SingletonAsset<GameDefinitionAsset> {
 public:
  static void Reflect(engine::TypeInfo<GameDefinitionAsset>& type);

  // Seeds the built-in features, currencies and actions into empty lists and adds the gain-currency action when it
  // is missing.
  void Init() override;

  std::shared_ptr<CurrencyDefinition> FindCurrency(int id) const;
  // Exact and case-sensitive.
  std::shared_ptr<CurrencyDefinition> FindCurrencyByName(std::string_view name) const;
  // A new list, in list order.
  std::vector<std::shared_ptr<CurrencyDefinition>> FindCurrenciesByType(CurrencyType type) const;
  std::shared_ptr<ActionDefinition> FindAction(int id) const;
  std::shared_ptr<EnumDefinition> FindEnum(int id) const;
  std::shared_ptr<FeatureConfig> FindFeature(int featureId) const;
  std::shared_ptr<FeatureConfig> FindFeature(std::string_view featureName) const;
  std::shared_ptr<GameEvent> FindGameEvent(int id) const;

  // How many units of `srcCurrency` buy `valueGet` units of `destCurrency`, rounded up to a whole number; `valueGet`
  // itself when no rate is authored for that ordered pair.
  double GetExchangeValue(int srcCurrency, int destCurrency, double valueGet) const;

  std::vector<std::shared_ptr<FeatureConfig>> features;
  std::vector<std::shared_ptr<CurrencyDefinition>> currencies;
  std::vector<CurrencyExchange> currencyExchanges;
  std::vector<std::shared_ptr<ActionDefinition>> actions;
  std::vector<std::shared_ptr<EnumDefinition>> enums;
  std::vector<std::shared_ptr<LocationDefinition>> locations;
  std::vector<std::shared_ptr<GameEvent>> events;
  // Authoring vocabulary only.
  std::vector<std::string> categories;

 private:
  void SeedFeatures();
  void SeedCurrencies();
  void SeedActions();
  void AddBuiltInAction(std::string name, int id, ActionParamType firstParam);
};

}  // namespace orvix

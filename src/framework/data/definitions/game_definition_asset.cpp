/*
 * Fills the game definition asset with built-in records and finds its records by id, name or type.
 * Init seeds features, currencies and actions, adding to a list only what its checks find absent,
 * so authored lists are kept and a second Init adds nothing. The lookups share the asset's own
 * records with the caller instead of copying them, so an edit to a result changes the asset.
 */
#include "framework/data/definitions/game_definition_asset.h"

#include <cmath>

#include "engine/core/field_codec.h"
#include "framework/data/record_lookup.h"

namespace orvix {
void GameDefinitionAsset::Reflect(engine::TypeInfo<GameDefinitionAsset>& type) {
  type.Field("features", &GameDefinitionAsset::features)
      .Field("currencies", &GameDefinitionAsset::currencies)
      .Field("currencyExchanges", &GameDefinitionAsset::currencyExchanges)
      .Field("actions", &GameDefinitionAsset::actions)
      .Field("enums", &GameDefinitionAsset::enums)
      .Field("locations", &GameDefinitionAsset::locations)
      .Field("events", &GameDefinitionAsset::events)
      .Field("categories", &GameDefinitionAsset::categories);
}

void GameDefinitionAsset::Init() {
  SeedFeatures();
  SeedCurrencies();
  SeedActions();
}

void GameDefinitionAsset::SeedFeatures() {
  // One authored feature is enough to stop the seeding; the built-in ones are not merged into a
  // list that has content.
  if (!features.empty()) return;
  features = {FeatureConfig::OnlineReward(), FeatureConfig::Achievement(), FeatureConfig::Arena(),
              FeatureConfig::Gatcha()};
}

void GameDefinitionAsset::SeedCurrencies() {
  if (!currencies.empty()) return;
  auto cash = std::make_shared<CurrencyDefinition>("Cash");
  cash->type = CurrencyType::Hard;
  auto coin = std::make_shared<CurrencyDefinition>("Coin");
  coin->type = CurrencyType::Soft;
  currencies.push_back(cash);
  currencies.push_back(coin);
}

void GameDefinitionAsset::SeedActions() {
  // These five come only with an empty list. If an authored list lacks one of them, it stays
  // absent.
  if (actions.empty()) {
    AddBuiltInAction("Login Day", ActionDefinition::kLoginDay, ActionParamType::None);
    AddBuiltInAction("Use Currency", ActionDefinition::kUseCurrency, ActionParamType::Currency);
    AddBuiltInAction("Open Chest", ActionDefinition::kOpenChest, ActionParamType::Chest);
    AddBuiltInAction("Complete Quest In Group", ActionDefinition::kCompleteQuestInGroup, ActionParamType::QuestGroup);
    AddBuiltInAction("Complete Tutorial", ActionDefinition::kCompleteTutorial, ActionParamType::Tutorial);
  }
  // Checked by id and outside the block above, so a list that already has other actions still
  // gains this one. On an empty list it becomes the sixth action.
  if (!FindAction(ActionDefinition::kGainCurrency)) {
    AddBuiltInAction("Gain Currency", ActionDefinition::kGainCurrency, ActionParamType::Currency);
  }
}

void GameDefinitionAsset::AddBuiltInAction(std::string name, int id, ActionParamType firstParam) {
  auto action = std::make_shared<ActionDefinition>(std::move(name));
  // The fixed id replaces the one from construction, so that code can find the action by its
  // constant, as SeedActions does with kGainCurrency.
  action->id = id;
  action->deletable = false;
  // Just the first parameter slot is set; the others keep their defaults.
  action->paramTypes[0] = firstParam;
  actions.push_back(std::move(action));
}

std::shared_ptr<CurrencyDefinition> GameDefinitionAsset::FindCurrency(int id) const {
  return FirstWithId(currencies, id);
}

std::shared_ptr<CurrencyDefinition> GameDefinitionAsset::FindCurrencyByName(std::string_view name) const {
  return FirstNamed(currencies, name);
}

// Keeps the order of the currency list and skips null entries; no match gives an empty vector.
std::vector<std::shared_ptr<CurrencyDefinition>> GameDefinitionAsset::FindCurrenciesByType(CurrencyType type) const {
  std::vector<std::shared_ptr<CurrencyDefinition>> found;
  for (const auto& currency : currencies) {
    if (currency && currency->type == type) found.push_back(currency);
  }
  return found;
}

std::shared_ptr<ActionDefinition> GameDefinitionAsset::FindAction(int id) const { return FirstWithId(actions, id); }

std::shared_ptr<EnumDefinition> GameDefinitionAsset::FindEnum(int id) const { return FirstWithId(enums, id); }

std::shared_ptr<FeatureConfig> GameDefinitionAsset::FindFeature(int featureId) const {
  return FirstWithId(features, featureId);
}

std::shared_ptr<FeatureConfig> GameDefinitionAsset::FindFeature(std::string_view featureName) const {
  return FirstNamed(features, featureName);
}

std::shared_ptr<GameEvent> GameDefinitionAsset::FindGameEvent(int id) const { return FirstWithId(events, id); }

// Turns a wanted amount of the destination currency into its cost in the source currency, rounded
// up. With srcValue 1 and destValue 10, asking for 25 gives 25 / 10 = 2.5, so the cost is 3. The
// first rate with this source and destination wins.
double GameDefinitionAsset::GetExchangeValue(int srcCurrency, int destCurrency, double valueGet) const {
  for (const CurrencyExchange& exchange : currencyExchanges) {
    if (exchange.srcCurrency != srcCurrency || exchange.destCurrency != destCurrency) continue;
    // Worked out in single precision, which the authored rates were tuned against.
    float product = static_cast<float>(static_cast<double>(exchange.srcValue) * valueGet);
    // Floats hold whole numbers exactly only up to 16777216, so a product of 16777217 is already
    // rounded to 16777216. Switching to double could change prices.
    float quotient = product / static_cast<float>(exchange.destValue);
    return static_cast<double>(engine::SaturatingCast<std::int32_t>(std::ceil(quotient)));
  }
  // Without a matching rate the amount comes back unchanged, as if the rate were one to one, and
  // without rounding; the caller cannot tell the two cases apart.
  return valueGet;
}

}  // namespace orvix

/*
 * Fills in what a request needs from its source, taking the icon when the gain is filed, and gives
 * each kind the scope string that observers subscribe to.
 */
#include "framework/panels/collect/collect_request.h"

#include "framework/data/definitions/user_property_asset.h"
#include "framework/player/currency/currency.h"

namespace orvix {
namespace {

// Without the asset or the stat the result is a default sprite name, so the request can still be
// built and played.
engine::SpriteName StatIcon(int statId) {
  UserPropertyAsset* asset = UserPropertyAsset::Ins();
  std::shared_ptr<StatDefinition> stat = asset ? asset->FindStat(statId) : nullptr;
  return stat ? stat->displayIcon : engine::SpriteName{};
}

}  // namespace

std::string_view ScopeName(CollectType type) {
  switch (type) {
    case CollectType::Currency: return "Currency";
    case CollectType::Item: return "Item";
    case CollectType::ChestKey: return "ChestKey";
    case CollectType::Stat: return "Stat";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

CollectCurrency::CollectCurrency(Currency& currency, std::int64_t amount)
    : CollectCurrency(currency.Id(), amount, currency.Icon()) {}

CollectStat::CollectStat(int statId, int amount)
    : CollectRequest(CollectType::Stat, amount, StatIcon(statId)), statId(statId) {}

}  // namespace orvix

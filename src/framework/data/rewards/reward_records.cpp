/*
 * Turns a reward's content id into what the player sees: a picture, a name, a widget, an amount
 * text. The ids are read against definition assets, and a missing asset or record ends as an empty
 * sprite, an empty string or a null widget. Pictures, the item widget and the currency and chest
 * names are kept in the reward once found, so set contentId and the fields that choose the record
 * before the first read: a later change does not clear what was kept.
 */
#include "framework/data/rewards/reward_records.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/user_property_asset.h"
#include "framework/data/features/chest_asset.h"
#include "framework/data/items/item_asset.h"
#include "framework/foundation/text/number_ext.h"

namespace orvix {
namespace {

// The explicit icon, else the kept one, else the looked-up one, which is kept when found.
template <typename LookUp>
engine::SpriteName IconOf(const engine::SpriteName& explicitIcon, engine::SpriteName& cache, LookUp lookUp) {
  // Returned without touching the cache, so emptying the explicit icon later brings back the
  // looked-up one.
  if (!explicitIcon.name.empty()) return explicitIcon;
  // An empty sprite name counts as not found: a miss is not remembered, and the next read runs the
  // look-up again.
  if (cache.name.empty()) cache = lookUp();
  return cache;
}

std::shared_ptr<CurrencyDefinition> FindCurrency(int currencyId) {
  GameDefinitionAsset* asset = GameDefinitionAsset::Ins();
  return asset ? asset->FindCurrency(currencyId) : nullptr;
}

std::shared_ptr<ItemDetail> FindItem(int itemId) {
  ItemAsset* asset = ItemAsset::Ins();
  return asset ? asset->Find(itemId) : nullptr;
}

std::shared_ptr<ChestDetail> FindChest(int chestId) {
  ChestAsset* asset = ChestAsset::Ins();
  return asset ? asset->Find(chestId) : nullptr;
}

std::shared_ptr<RandomDetail> FindRandom(int randomId) {
  ItemAsset* asset = ItemAsset::Ins();
  return asset ? asset->FindRandomDetail(randomId) : nullptr;
}

}  // namespace

void BaseReward::Reflect(engine::TypeInfo<BaseReward>& type) {
  type.Base<Cloneable>()
      .Field("contentId", &BaseReward::contentId)
      .Field("icon", &BaseReward::icon)
      .Field("amount", &BaseReward::amount)
      .Field("useRange", &BaseReward::useRange);
}

std::string BaseReward::AmountString() const {
  // Both bounds are shown as they stand and nothing is drawn here, so the text can be read
  // repeatedly without changing the granted amount.
  if (useRange) return FloatText(amount.min) + "~" + FloatText(amount.max);
  return NumberExt::ToShortString(amount.min, 6, 0);
}

void CurrencyReward::Reflect(engine::TypeInfo<CurrencyReward>& type) { type.Base<BaseReward>(); }

engine::SpriteName CurrencyReward::Icon() const {
  return IconOf(icon, _icon, [this] {
    // -1 is the default of contentId, meaning no currency was chosen, so the asset is not asked.
    if (contentId == -1) return engine::SpriteName{};
    std::shared_ptr<CurrencyDefinition> currency = FindCurrency(contentId);
    return currency ? currency->bigIcon : engine::SpriteName{};
  });
}

std::string CurrencyReward::DisplayName() const {
  // An unknown currency leaves the cache empty, so it is looked up again on each call until a name
  // is found.
  if (_displayName.empty()) {
    std::shared_ptr<CurrencyDefinition> currency = FindCurrency(contentId);
    _displayName = currency ? currency->name : std::string();
  }
  return _displayName;
}

void ItemReward::Reflect(engine::TypeInfo<ItemReward>& type) {
  type.Base<BaseReward>()
      .Field("type", &ItemReward::type)
      .Field("definitionId", &ItemReward::definitionId)
      .Field("stats", &ItemReward::stats)
      .Field("probability", &ItemReward::probability);
}

engine::SpriteName ItemReward::Icon() const {
  return IconOf(icon, _icon, [this] {
    // The same contentId points into two different tables; reading it without checking `type`
    // first could return an unrelated record's picture.
    if (type == ItemRewardType::Random) {
      std::shared_ptr<RandomDetail> table = FindRandom(contentId);
      return table ? table->icon : engine::SpriteName{};
    }
    std::shared_ptr<ItemDetail> item = FindItem(contentId);
    return item ? item->icon : engine::SpriteName{};
  });
}

engine::SceneObject* ItemReward::Template() const {
  // Stands before the cache because a random table's id must not be looked up as an item id.
  if (type == ItemRewardType::Random) return nullptr;
  if (!_template) {
    std::shared_ptr<ItemDetail> item = FindItem(contentId);
    _template = item ? item->UITemplate() : nullptr;
  }
  return _template.Get();
}

std::string ItemReward::DisplayName() const {
  if (type == ItemRewardType::Random) {
    std::shared_ptr<RandomDetail> table = FindRandom(contentId);
    return table ? table->displayName : std::string();
  }
  std::shared_ptr<ItemDetail> item = FindItem(contentId);
  return item ? item->name : std::string();
}

bool ItemReward::RandomAbilityAdd() const {
  // Drawn even for a certain item, so that the game's random sequence does not hang on the probability.
  const float draw = engine::random::Range(0.f, 1.f);
  // With probability 0.25 a draw of 0.1 gives the item and a draw of 0.25 does not; with
  // probability 0 even the lowest draw, 0, fails the strict comparison.
  return probability >= 1 || draw < probability;
}

void ChestReward::Reflect(engine::TypeInfo<ChestReward>& type) {
  type.Base<BaseReward>().Field("useKey", &ChestReward::useKey);
}

engine::SpriteName ChestReward::Icon() const {
  return IconOf(icon, _icon, [this] {
    std::shared_ptr<ChestDetail> chest = FindChest(contentId);
    if (!chest) return engine::SpriteName{};
    // The choice is made only when the cache is filled, so useKey has to be set before the first
    // read.
    return useKey ? chest->keyIcon : chest->icon;
  });
}

std::string ChestReward::DisplayName() const {
  if (_displayName.empty()) {
    std::shared_ptr<ChestDetail> chest = FindChest(contentId);
    _displayName = chest ? chest->displayName : std::string();
  }
  return _displayName;
}

void StatReward::Reflect(engine::TypeInfo<StatReward>& type) {
  type.Base<BaseReward>()
      .Field("displayName", &StatReward::displayName)
      .Field("value", &StatReward::value)
      .Field("applyType", &StatReward::applyType);
}

engine::SpriteName StatReward::Icon() const {
  return IconOf(icon, _icon, [this] {
    UserPropertyAsset* asset = UserPropertyAsset::Ins();
    std::shared_ptr<StatDefinition> stat = asset ? asset->FindStat(contentId) : nullptr;
    return stat ? stat->displayIcon : engine::SpriteName{};
  });
}

}  // namespace orvix

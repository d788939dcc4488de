#pragma once

#include <cstdint>
#include <string_view>

#include "engine/canvas/sprite_info.h"
#include "engine/core/object.h"
#include "engine/scene/scene_object.h"
#include "framework/data/ids/typed_ids.h"

namespace orvix {

class Currency;

// The kinds of gain that fly to a counter. A kind's observer scope is its name.
enum class CollectType : std::int32_t { Currency = 0, Item = 1, ChestKey = 2, Stat = 3 };

// "Currency", "Item", "ChestKey" or "Stat".
std::string_view ScopeName(CollectType type);

// One gain waiting to be shown: how much, and what one flying unit looks like. The pictures and templates belong
// to the definitions; a request only points at them.
class CollectRequest {
 public:
  CollectRequest(CollectType type, std::int64_t amount, engine::SpriteName icon)
      : type(type), amount(amount), icon(std::move(icon)) {}
  CollectRequest(CollectType type, std::int64_t amount, engine::SpriteName icon, engine::SceneObject* unitTemplate)
      : type(type), amount(amount), icon(std::move(icon)), template_(unitTemplate) {}
  virtual ~CollectRequest() = default;

  CollectType type;
  // The flight shows at most a fixed number of units for it.
  std::int64_t amount;
  engine::SpriteName icon;
  // When set, the flight uses copies of this object instead of plain images.
  engine::Handle<engine::SceneObject> template_;
};

// A currency's gains; a pending one takes the later gains of its currency into its amount.
class CollectCurrency : public CollectRequest {
 public:
  CollectCurrency(CurrencyId currencyId, std::int64_t amount, engine::SpriteName icon)
      : CollectRequest(CollectType::Currency, amount, std::move(icon)), currencyId(currencyId) {}
  // With the currency's icon.
  CollectCurrency(Currency& currency, std::int64_t amount);

  CurrencyId currencyId;
};

// One gain of items of one kind; item gains stay apart.
class CollectItem : public CollectRequest {
 public:
  CollectItem(ItemDefinitionId definitionId, int amount, engine::SpriteName icon, engine::SceneObject* unitTemplate)
      : CollectRequest(CollectType::Item, amount, std::move(icon), unitTemplate), definitionId(definitionId) {}

  // The item kind, not the single item.
  ItemDefinitionId definitionId;
};

// A user stat's gain, shown with the stat's display icon.
class CollectStat : public CollectRequest {
 public:
  CollectStat(int statId, int amount);

  int statId;
};

}  // namespace orvix

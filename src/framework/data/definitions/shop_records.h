#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "engine/scene/template_name.h"
#include "framework/data/assets/base_detail.h"
#include "framework/data/definitions/price_config.h"
#include "framework/data/schema/base_definition.h"
#include "framework/data/schema/property_definitions.h"

namespace orvix {

// What a shop sells, and how a shop item's content id is read.
enum class ShopItemType : std::int32_t { All = 0, Currency = 1, Item = 2, Chest = 3, Random = 4 };
// How a shop picks its items when it renews: a drawn list, or one item per slot.
enum class ShopType : std::int32_t { List = 0, Slot = 1 };
// At most one item of kind One is offered per renewal of a List shop with a slot limit.
enum class ShopItemKind : std::int32_t { One = 0, Many = 1 };

// The kind of goods a shop sells.
class ShopDefinition : public BaseDefinition {
 public:
  static void Reflect(engine::TypeInfo<ShopDefinition>& type);

  ShopDefinition() = default;
  explicit ShopDefinition(std::string name) : BaseDefinition(std::move(name)) {}
  ShopDefinition(ShopItemType type, std::string name) : BaseDefinition(std::move(name)), type(type) {}

  ShopItemType type = ShopItemType::All;
  std::int32_t itemDefinitionId = 0;
};

// When a shop renews its selection.
struct ShopRotateConfig {
  static void Reflect(engine::TypeInfo<ShopRotateConfig>& type);

  bool enabled = false;
  // Items a List shop offers per renewal; 0 or less offers them all.
  std::int32_t maxSlot = 6;
  // Minutes between renewals.
  std::int32_t period = 1;
};

// One shop: how it shows and renews its offer. Its items name it by id.
class ShopDetail : public BaseDetail<ShopDefinition> {
 public:
  static void Reflect(engine::TypeInfo<ShopDetail>& type);

  ShopDetail() = default;
  explicit ShopDetail(const ShopDefinition& definition) : BaseDetail(definition), displayName(definition.name) {}

  // The definition's name; empty when the definition is gone.
  std::string ToString() const override;
  std::shared_ptr<ShopDefinition> GetDefinition(int definitionId) const override;
  // The definition's kind of goods; All when the definition is gone.
  ShopItemType ItemType() const;

  std::string displayName;
  ShopRotateConfig refreshConfig;
  ShopType type = ShopType::List;
  engine::TemplateName template_;
  bool activeOnLoad = true;
  bool replaceTemplate = false;
  bool layerEnabled = false;
  bool sync = false;
  bool removeItemOutStock = false;
};

// One thing a shop sells, for what price, how many times.
class ShopItemDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<ShopItemDetail>& type);

  ShopItemDetail() = default;
  explicit ShopItemDetail(std::string name) : BaseData(std::move(name)) {}

  std::int32_t shopId = 0;
  // When none, the content's own picture is shown.
  engine::SpriteName icon;
  std::int32_t filteredId = -1;
  // A currency, item record, chest or random table id, as `type` says.
  std::int32_t contentId = -1;
  std::int32_t contentValue = 1;
  // Stock; -1 is unlimited.
  std::int32_t quantity = -1;
  std::int32_t slot = -1;
  engine::TemplateName template_;
  ShopItemKind kind = ShopItemKind::Many;
  ShopItemType type = ShopItemType::All;
  PriceConfig price;
  std::string trackingId;
};

// A shop's replacement items under a content layer.
struct ShopLayer {
  static void Reflect(engine::TypeInfo<ShopLayer>& type);

  std::string name;
  std::int32_t shopId = 0;
  std::vector<std::shared_ptr<ShopItemDetail>> shopItems;
};

}  // namespace orvix

// The field "type" of these records is their kind, not a subclass name.
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::ShopDefinition>>
    : orvix::PlainSharedRecordCodec<orvix::ShopDefinition> {};
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::ShopDetail>> : orvix::PlainSharedRecordCodec<orvix::ShopDetail> {};
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::ShopItemDetail>>
    : orvix::PlainSharedRecordCodec<orvix::ShopItemDetail> {};

/*
 * Registers the fields of the shop records for reflection and resolves a shop's definition by id
 * through ShopAsset. The name and kind of goods that a ShopDetail reports come from that
 * definition, not from its own displayName and type fields.
 */
#include "framework/data/definitions/shop_records.h"

#include "framework/data/definitions/shop_asset.h"

namespace orvix {

void ShopDefinition::Reflect(engine::TypeInfo<ShopDefinition>& type) {
  // "type" holds a ShopItemType here. The PlainSharedRecordCodec specialization in the header
  // keeps it from being read as a subclass name, so the two belong together.
  type.Base<BaseDefinition>()
      .Field("type", &ShopDefinition::type)
      .Field("itemDefinitionId", &ShopDefinition::itemDefinitionId);
}

void ShopRotateConfig::Reflect(engine::TypeInfo<ShopRotateConfig>& type) {
  type.Field("enabled", &ShopRotateConfig::enabled)
      .Field("maxSlot", &ShopRotateConfig::maxSlot)
      .Field("period", &ShopRotateConfig::period);
}

void ShopDetail::Reflect(engine::TypeInfo<ShopDetail>& type) {
  ReflectDetail(type);
  // `template` is a C++ keyword, so the member ends in an underscore while the registered name
  // does not.
  type.Field("displayName", &ShopDetail::displayName)
      .Field("refreshConfig", &ShopDetail::refreshConfig)
      .Field("type", &ShopDetail::type)
      .Field("template", &ShopDetail::template_)
      .Field("activeOnLoad", &ShopDetail::activeOnLoad)
      .Field("replaceTemplate", &ShopDetail::replaceTemplate)
      .Field("layerEnabled", &ShopDetail::layerEnabled)
      .Field("sync", &ShopDetail::sync)
      .Field("removeItemOutStock", &ShopDetail::removeItemOutStock);
}

std::string ShopDetail::ToString() const {
  std::shared_ptr<ShopDefinition> definition = Definition();
  return definition ? definition->name : std::string();
}

std::shared_ptr<ShopDefinition> ShopDetail::GetDefinition(int definitionId) const {
  ShopAsset* asset = ShopAsset::Ins();
  // A missing asset gives the same null as an unknown id, so callers have one case to test.
  return asset ? asset->FindShopDefinition(definitionId) : nullptr;
}

ShopItemType ShopDetail::ItemType() const {
  std::shared_ptr<ShopDefinition> definition = Definition();
  return definition ? definition->type : ShopItemType::All;
}

void ShopItemDetail::Reflect(engine::TypeInfo<ShopItemDetail>& type) {
  // The price is a nested record: PriceConfig registers its currency id and value but not its
  // cached currency pointer, which is looked up again when needed.
  type.Base<BaseData>()
      .Field("shopId", &ShopItemDetail::shopId)
      .Field("icon", &ShopItemDetail::icon)
      .Field("filteredId", &ShopItemDetail::filteredId)
      .Field("contentId", &ShopItemDetail::contentId)
      .Field("contentValue", &ShopItemDetail::contentValue)
      .Field("quantity", &ShopItemDetail::quantity)
      .Field("slot", &ShopItemDetail::slot)
      .Field("template", &ShopItemDetail::template_)
      .Field("kind", &ShopItemDetail::kind)
      .Field("type", &ShopItemDetail::type)
      .Field("price", &ShopItemDetail::price)
      .Field("trackingId", &ShopItemDetail::trackingId);
}

// A layer entry holds whole item records rather than ids of existing items. It has no BaseData
// part, and GetShopLayer matches it by shopId.
void ShopLayer::Reflect(engine::TypeInfo<ShopLayer>& type) {
  type.Field("name", &ShopLayer::name).Field("shopId", &ShopLayer::shopId).Field("shopItems", &ShopLayer::shopItems);
}

}  // namespace orvix

/*
 * Finds shop definitions, shop records and a layer's replacement entries, and removes a shop
 * together with its definition. Definitions and shop records sit in separate lists, linked by the
 * record's definitionId, so both RemoveShop overloads have to clear two places. The searches
 * written out here skip null entries and return the first match, or null.
 */
#include "framework/data/definitions/shop_asset.h"

#include <algorithm>

#include "framework/data/layers/feature_layers.h"
#include "framework/data/layers/layer_detail.h"

namespace orvix {

void ShopAsset::Reflect(engine::TypeInfo<ShopAsset>& type) {
  ReflectGroups(type);
  type.Field("shopDefinitions", &ShopAsset::shopDefinitions)
      .Field("layerEnabled", &ShopAsset::layerEnabled)
      .Field("layerGroupId", &ShopAsset::layerGroupId);
}

std::shared_ptr<ShopDefinition> ShopAsset::FindShopDefinition(int id) const {
  for (const auto& definition : shopDefinitions) {
    if (definition && definition->id == id) return definition;
  }
  return nullptr;
}

std::shared_ptr<ShopDefinition> ShopAsset::FindShopDefinition(std::string_view name) const {
  for (const auto& definition : shopDefinitions) {
    if (definition && definition->name == name) return definition;
  }
  return nullptr;
}

std::shared_ptr<ShopDetail> ShopAsset::FindShop(const ShopDefinition& definition) const {
  for (const auto& shop : groups) {
    if (shop && shop->definitionId == definition.id) return shop;
  }
  return nullptr;
}

void ShopAsset::RemoveShop(const ShopDetail& shop) {
  // Copied first: the record may be the one the group list holds.
  const int shopId = shop.id;
  const int definitionId = shop.definitionId;
  RemoveGroup(shopId);
  // A record whose definition is already gone still loses its group; only this step is skipped.
  if (std::shared_ptr<ShopDefinition> definition = FindShopDefinition(definitionId)) {
    RemoveFirst(shopDefinitions, definition);
  }
}

void ShopAsset::RemoveShop(const ShopDefinition& definition) {
  const int definitionId = definition.id;
  if (std::shared_ptr<ShopDetail> shop = FindShop(definition)) RemoveGroup(shop->id);
  // The entry is found again by id because RemoveFirst is given the shared pointer, not the
  // reference. Holding it in `found` keeps the definition alive until the removal is done.
  if (std::shared_ptr<ShopDefinition> found = FindShopDefinition(definitionId)) RemoveFirst(shopDefinitions, found);
}

std::shared_ptr<LayerDetail> ShopAsset::GetActiveLayer() const { return ActiveLayerOf(layerEnabled, layerGroupId); }

std::shared_ptr<LayerDetail> ShopAsset::GetLayerById(int layerId) const {
  return LayerOf(layerEnabled, layerGroupId, layerId);
}

std::shared_ptr<ShopLayer> ShopAsset::GetShopLayer(const std::shared_ptr<LayerDetail>& layer,
                                                   const ShopDetail& shop) const {
  // The shop's own flag is tested apart from the asset-wide layerEnabled, so one shop can keep its
  // base items while others take the layer's. A null layer is accepted, which lets callers pass
  // GetActiveLayer's result straight in.
  if (!layer || !shop.layerEnabled) return nullptr;
  return EntryFor(layer->shops, &ShopLayer::shopId, shop.id);
}

}  // namespace orvix

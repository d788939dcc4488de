#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/data/assets/base_group_asset.h"
#include "framework/data/definitions/shop_records.h"

namespace orvix {

class LayerDetail;

// The catalogue of shops: their definitions, shop records and the items each sells.
class ShopAsset : public BaseGroupAsset<ShopAsset, ShopItemDetail, ShopDetail> {
 public:
  static void Reflect(engine::TypeInfo<ShopAsset>& type);

  int GetGroupId(const ShopItemDetail& data) const override { return data.shopId; }

  std::vector<std::shared_ptr<ShopItemDetail>> Items() const { return Datas(); }
  std::vector<std::shared_ptr<ShopDetail>> Shops() const { return Groups(); }

  std::shared_ptr<ShopDefinition> FindShopDefinition(int id) const;
  std::shared_ptr<ShopDefinition> FindShopDefinition(std::string_view name) const;

  void AddItem(std::shared_ptr<ShopItemDetail> item) { Add(std::move(item)); }
  void RemoveItem(const std::shared_ptr<ShopItemDetail>& item) { Remove(item); }
  std::shared_ptr<ShopItemDetail> FindItem(int detailId) const { return Find(detailId); }

  std::shared_ptr<ShopDetail> FindShop(int shopDetailId) const { return FindGroup(shopDetailId); }
  // The first shop record made from that definition.
  std::shared_ptr<ShopDetail> FindShop(const ShopDefinition& definition) const;
  void AddShop(std::shared_ptr<ShopDetail> shop) { AddGroup(std::move(shop)); }
  // Takes the shop record, its items and its definition out of the asset.
  void RemoveShop(const ShopDetail& shop);
  // Takes out the shop record made from the definition, when there is one, and the definition.
  void RemoveShop(const ShopDefinition& definition);

  std::shared_ptr<LayerDetail> GetActiveLayer() const;
  std::shared_ptr<LayerDetail> GetLayerById(int layerId) const;
  // The layer's entry for the shop; null when there is no layer or the shop record does not take layers.
  std::shared_ptr<ShopLayer> GetShopLayer(const std::shared_ptr<LayerDetail>& layer, const ShopDetail& shop) const;

  std::vector<std::shared_ptr<ShopDefinition>> shopDefinitions;
  bool layerEnabled = false;
  int layerGroupId = -1;
};

}  // namespace orvix

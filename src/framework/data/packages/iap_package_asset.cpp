/*
 * Looks up packages in the catalogue and resolves what a content layer puts in their place. A
 * layer is found first, then its entry for a group, then at most one link to another layer's
 * entry. Replacement entries hold only a package id and reach the package itself through the
 * catalogue singleton.
 */
#include "framework/data/packages/iap_package_asset.h"

#include "framework/data/layers/feature_layers.h"
#include "framework/data/layers/layer_detail.h"

namespace orvix {

void IAPPackageLayer::Reflect(engine::TypeInfo<IAPPackageLayer>& type) {
  type.Field("name", &IAPPackageLayer::name)
      .Field("iapPackageId", &IAPPackageLayer::iapPackageId)
      .Field("rewards", &IAPPackageLayer::rewards);
}

// A miss is not kept, so a call made before the catalogue exists is retried later. After a hit,
// changing iapPackageId no longer has an effect on this entry.
std::shared_ptr<IAPPackage> IAPPackageLayer::Package() const {
  if (!_package) {
    IAPPackageAsset* asset = IAPPackageAsset::Ins();
    if (asset) _package = asset->Find(iapPackageId);
  }
  return _package;
}

void IAPPackageGroupLayer::Reflect(engine::TypeInfo<IAPPackageGroupLayer>& type) {
  type.Field("name", &IAPPackageGroupLayer::name)
      .Field("groupId", &IAPPackageGroupLayer::groupId)
      .Field("iapLinkedLayer", &IAPPackageGroupLayer::iapLinkedLayer)
      .Field("packages", &IAPPackageGroupLayer::packages);
}

void IAPPackageAsset::Reflect(engine::TypeInfo<IAPPackageAsset>& type) {
  ReflectGroups(type);
  type.Field("layerEnabled", &IAPPackageAsset::layerEnabled)
      .Field("layerGroupId", &IAPPackageAsset::layerGroupId)
      .Field("triggers", &IAPPackageAsset::triggers);
}

std::shared_ptr<IAPPackage> IAPPackageAsset::Find(std::string_view productId) const {
  // A package without a promotion has an empty promotion id, which must not answer for an empty query.
  if (productId.empty()) return nullptr;
  // List order decides: an earlier package matching by its promotion id wins over a later one
  // matching by its regular id.
  for (const auto& package : datas) {
    if (package && (package->ProductId() == productId || package->promotionProductId == productId)) return package;
  }
  return nullptr;
}

std::shared_ptr<LayerDetail> IAPPackageAsset::GetActiveLayer() const {
  return ActiveLayerOf(layerEnabled, layerGroupId);
}

std::shared_ptr<LayerDetail> IAPPackageAsset::GetLayerById(int layerId) const {
  return LayerOf(layerEnabled, layerGroupId, layerId);
}

std::shared_ptr<IAPPackageGroupLayer> IAPPackageAsset::GetIAPGroupLayer(int layerId, int groupId) const {
  std::shared_ptr<IAPPackageGroupLayer> entry = GroupEntry(layerId, groupId);
  // An entry of layer 3 linked to layer 5 yields layer 5's entry as it stands, its own link
  // ignored, so circular links cannot loop. If layer 5 lacks the group the result is null, not
  // layer 3's entry.
  if (!entry || entry->iapLinkedLayer == -1) return entry;
  return GroupEntry(entry->iapLinkedLayer, groupId);
}

std::shared_ptr<IAPPackageGroupLayer> IAPPackageAsset::GroupEntry(int layerId, int groupId) const {
  std::shared_ptr<LayerDetail> layer = GetLayerById(layerId);
  return layer ? EntryFor(layer->iapPackageGroups, &IAPPackageGroupLayer::groupId, groupId) : nullptr;
}

}  // namespace orvix

#include "framework/data/packages/iap_package_asset.h"

#include "engine/core/process_reset.h"

namespace orvix {
namespace {

IAPPackageAsset::LayerEntries& Entries() {
  static engine::ProcessState<IAPPackageAsset::LayerEntries> entries;
  return entries.Get();
}

}  // namespace

void IAPPackageLayer::Reflect(engine::TypeInfo<IAPPackageLayer>& type) {
  type.Field("name", &IAPPackageLayer::name)
      .Field("iapPackageId", &IAPPackageLayer::iapPackageId)
      .Field("rewards", &IAPPackageLayer::rewards);
}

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

void IAPPackageAsset::SetLayerEntries(LayerEntries entries) { Entries() = std::move(entries); }

std::shared_ptr<IAPPackage> IAPPackageAsset::Find(std::string_view productId) const {
  // A package without a promotion has an empty promotion id, which must not answer for an empty query.
  if (productId.empty()) return nullptr;
  for (const auto& package : datas) {
    if (package && (package->ProductId() == productId || package->promotionProductId == productId)) return package;
  }
  return nullptr;
}

std::shared_ptr<LayerDetail> IAPPackageAsset::GetActiveLayer() const {
  return layerEnabled ? ActiveLayer(layerGroupId) : nullptr;
}

std::shared_ptr<LayerDetail> IAPPackageAsset::GetLayerById(int layerId) const {
  if (!layerEnabled || layerGroupId == -1) return nullptr;
  return FindLayer(layerGroupId, layerId);
}

std::shared_ptr<IAPPackageGroupLayer> IAPPackageAsset::GetIAPGroupLayer(int layerId, int groupId) const {
  std::shared_ptr<IAPPackageGroupLayer> entry = GroupEntry(layerId, groupId);
  if (!entry || entry->iapLinkedLayer == -1) return entry;
  return GroupEntry(entry->iapLinkedLayer, groupId);
}

std::shared_ptr<IAPPackageGroupLayer> IAPPackageAsset::GroupEntry(int layerId, int groupId) const {
  std::shared_ptr<LayerDetail> layer = GetLayerById(layerId);
  if (!layer || !layerEnabled || !Entries()) return nullptr;
  for (const auto& entry : Entries()(*layer)) {
    if (entry && entry->groupId == groupId) return entry;
  }
  return nullptr;
}

}  // namespace orvix

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/assets/base_group_asset.h"
#include "framework/data/packages/iap_package.h"
#include "framework/data/packages/iap_package_group.h"
#include "framework/data/packages/iap_trigger.h"

namespace orvix {

class LayerDetail;

// A package's replacement reward bundles under a content layer.
struct IAPPackageLayer {
  static void Reflect(engine::TypeInfo<IAPPackageLayer>& type);

  // The package of iapPackageId, looked up on first read and kept while found.
  std::shared_ptr<IAPPackage> Package() const;

  std::string name;
  std::int32_t iapPackageId = 0;
  std::vector<std::shared_ptr<RewardDetail>> rewards;

 private:
  mutable std::shared_ptr<IAPPackage> _package;
};

// A package group's replacement packages under a content layer; with iapLinkedLayer set, another layer's entry for
// the group applies instead.
struct IAPPackageGroupLayer {
  static void Reflect(engine::TypeInfo<IAPPackageGroupLayer>& type);

  std::string name;
  std::int32_t groupId = 0;
  std::int32_t iapLinkedLayer = -1;
  std::vector<std::shared_ptr<IAPPackageLayer>> packages;
};

// The catalogue of in-store packages in their groups, and the offer triggers.
class IAPPackageAsset : public BaseGroupAsset<IAPPackageAsset, IAPPackage, IAPPackageGroup> {
 public:
  static void Reflect(engine::TypeInfo<IAPPackageAsset>& type);

  int GetGroupId(const IAPPackage& data) const override { return data.groupId; }
  std::vector<std::shared_ptr<IAPPackage>> Packages() const { return Datas(); }

  // The first package sold under that product id, regular or promoted; an empty id names no package.
  std::shared_ptr<IAPPackage> Find(std::string_view productId) const;
  using BaseGroupAsset::Find;
  std::shared_ptr<LayerDetail> GetActiveLayer() const;
  std::shared_ptr<LayerDetail> GetLayerById(int layerId) const;
  // The layer's entry for the group, following at most one link; null when there is none.
  std::shared_ptr<IAPPackageGroupLayer> GetIAPGroupLayer(int layerId, int groupId) const;

  bool layerEnabled = false;
  std::int32_t layerGroupId = -1;
  std::vector<std::shared_ptr<IAPTrigger>> triggers;

 private:
  std::shared_ptr<IAPPackageGroupLayer> GroupEntry(int layerId, int groupId) const;
};

}  // namespace orvix

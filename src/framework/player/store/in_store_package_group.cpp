#include "framework/player/store/in_store_package_group.h"

#include "framework/data/layers/layer_detail.h"
#include "framework/startup/global_config.h"

namespace orvix {

void InStorePackageGroup::Reflect(engine::TypeInfo<InStorePackageGroup>& type) {
  type.Base<GroupObject<IAPPackageGroup>>()
      .Field("layerId", &InStorePackageGroup::layerId)
      .Field("refreshTime", &InStorePackageGroup::refreshTime);
}

std::string InStorePackageGroup::ToString() {
  std::shared_ptr<IAPPackageGroup> detail = Detail();
  return detail ? detail->name : std::string();
}

std::shared_ptr<IAPPackageGroup> InStorePackageGroup::GetDetail() {
  IAPPackageAsset* asset = IAPPackageAsset::Ins();
  return asset ? asset->FindGroup(id) : nullptr;
}

bool InStorePackageGroup::Refreshable() {
  std::shared_ptr<IAPPackageGroup> detail = Detail();
  return detail && detail->refreshConfig.enabled;
}

bool InStorePackageGroup::UnifyProductId() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config && config->unifyProductId;
}

void InStorePackageGroup::UpdateLayer() {
  IAPPackageAsset* asset = IAPPackageAsset::Ins();
  std::shared_ptr<LayerDetail> layer = asset ? asset->GetActiveLayer() : nullptr;
  layerId = layer ? layer->id : -1;
  groupLayer = asset && layer ? asset->GetIAPGroupLayer(layerId, id) : nullptr;
}

const std::vector<std::shared_ptr<RewardDetail>>& InStorePackageGroup::GetRewards(const IAPPackage& package) {
  if (layerId == -1) return package.rewards;
  if (!groupLayer) {
    IAPPackageAsset* asset = IAPPackageAsset::Ins();
    groupLayer = asset ? asset->GetIAPGroupLayer(layerId, id) : nullptr;
  }
  if (!groupLayer) return package.rewards;
  for (const std::shared_ptr<IAPPackageLayer>& entry : groupLayer->packages) {
    if (entry && entry->iapPackageId == package.id) return entry->rewards;
  }
  return package.rewards;
}

}  // namespace orvix

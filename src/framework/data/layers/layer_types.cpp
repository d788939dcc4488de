#include "framework/data/layers/layer_types.h"

#include "framework/data/definitions/layer_lookup.h"
#include "framework/data/layers/layer_asset.h"
#include "framework/data/layers/layer_helper.h"

namespace orvix {
namespace {

// Hands the feature assets the active layers and the layers' entries for them.
void InstallLayerLookups() {
  SetLayerLookup({.activeLayer = [](int statId) { return LayerHelper::GetActiveLayer(statId); },
                  .findLayer = [](int groupId, int layerId) -> std::shared_ptr<LayerDetail> {
                    LayerAsset* asset = LayerAsset::Ins();
                    return asset ? asset->FindLayer(groupId, layerId) : nullptr;
                  },
                  .shopsOf = [](const LayerDetail& layer) { return layer.shops; }});
  QuestAsset::SetLayerEntries([](const LayerDetail& layer) { return layer.questGroups; });
  OnlineRewardAsset::SetLayerEntries([](const LayerDetail& layer) { return layer.onlineRewards; });
  IAPPackageAsset::SetLayerEntries([](const LayerDetail& layer) { return layer.iapPackageGroups; });
}

}  // namespace

void RegisterLayerTypes() {
  engine::types::Register<ChestLayer>("ChestLayer");
  engine::types::Register<BattlePassLevelLayer>("BattlePassLevelLayer");
  engine::types::Register<LayerRewardList>("LayerRewardList");
  engine::types::Register<LayerRewardDetail>("LayerRewardDetail");
  engine::types::Register<LayerGroup>("LayerGroup");
  engine::types::Register<LayerDetail>("LayerDetail");
  engine::types::Register<LayerAsset>("LayerAsset");
  InstallLayerLookups();
}

}  // namespace orvix

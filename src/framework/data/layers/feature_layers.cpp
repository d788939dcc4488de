#include "framework/data/layers/feature_layers.h"

#include "framework/data/layers/layer_asset.h"
#include "framework/data/layers/layer_helper.h"

namespace orvix {
namespace {

constexpr int kNoGroup = -1;

bool FollowsLayers(bool layerEnabled, int layerGroupId) { return layerEnabled && layerGroupId != kNoGroup; }

}  // namespace

std::shared_ptr<LayerDetail> ActiveLayerOf(bool layerEnabled, int layerGroupId) {
  return FollowsLayers(layerEnabled, layerGroupId) ? LayerHelper::GetActiveLayer(layerGroupId) : nullptr;
}

std::shared_ptr<LayerDetail> LayerOf(bool layerEnabled, int layerGroupId, int layerId) {
  if (!FollowsLayers(layerEnabled, layerGroupId)) return nullptr;
  LayerAsset* asset = LayerAsset::Ins();
  return asset ? asset->FindLayer(layerGroupId, layerId) : nullptr;
}

}  // namespace orvix

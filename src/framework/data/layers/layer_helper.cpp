#include "framework/data/layers/layer_helper.h"

#include "engine/core/process_reset.h"
#include "framework/data/layers/layer_asset.h"
#include "framework/data/unlock/user_stat_source.h"

namespace orvix {

std::map<int, std::shared_ptr<LayerDetail>>& LayerHelper::activeLayers() {
  static engine::ProcessState<std::map<int, std::shared_ptr<LayerDetail>>> layers;
  return layers.Get();
}

std::shared_ptr<LayerDetail> LayerHelper::GetActiveLayer(int statId) {
  auto found = activeLayers().find(statId);
  return found == activeLayers().end() ? nullptr : found->second;
}

void LayerHelper::UpdateActiveLayer(int statId) {
  int value = UserStat(statId).AsInt();
  LayerAsset* asset = LayerAsset::Ins();
  std::shared_ptr<LayerGroup> group = asset ? asset->FindGroup(statId) : nullptr;
  activeLayers()[statId] = group ? asset->FindLayerByRequireValue(group->id, value) : nullptr;
}

const std::vector<std::shared_ptr<RewardDetail>>* LayerHelper::GetRewards(
    const std::vector<std::shared_ptr<LayerRewardList>>& layerRewards, int layerId) {
  for (const auto& list : layerRewards) {
    if (list && list->layerId == layerId) return &list->rewards;
  }
  return nullptr;
}

}  // namespace orvix

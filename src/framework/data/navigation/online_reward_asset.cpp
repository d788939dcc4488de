#include "framework/data/navigation/online_reward_asset.h"

#include <stdexcept>

#include "framework/data/layers/feature_layers.h"
#include "framework/data/layers/layer_detail.h"
#include "framework/data/record_lookup.h"

namespace orvix {

void OnlineRewardDetail::Reflect(engine::TypeInfo<OnlineRewardDetail>& type) {
  type.Base<BaseData>()
      .Field("minutes", &OnlineRewardDetail::minutes)
      .Field("serverId", &OnlineRewardDetail::serverId)
      .Field("rewards", &OnlineRewardDetail::rewards);
}

void OnlineRewardLayer::Reflect(engine::TypeInfo<OnlineRewardLayer>& type) {
  type.Field("onlineRewardId", &OnlineRewardLayer::onlineRewardId).Field("rewards", &OnlineRewardLayer::rewards);
}

void OnlineRewardAsset::Reflect(engine::TypeInfo<OnlineRewardAsset>& type) {
  type.Field("layerEnabled", &OnlineRewardAsset::layerEnabled)
      .Field("layerGroupId", &OnlineRewardAsset::layerGroupId)
      .Field("onlineRewards", &OnlineRewardAsset::onlineRewards);
}

std::shared_ptr<OnlineRewardDetail> OnlineRewardAsset::Find(int onlineRewardId) const {
  for (const auto& slot : onlineRewards) {
    if (slot && slot->id == onlineRewardId) return slot;
  }
  return nullptr;
}

std::shared_ptr<RewardDetail> OnlineRewardAsset::FindReward(int onlineRewardId, int rewardId) const {
  std::shared_ptr<OnlineRewardDetail> slot = Find(onlineRewardId);
  return slot ? FirstWithId(slot->rewards, rewardId) : nullptr;
}

std::shared_ptr<RewardDetail> OnlineRewardAsset::FindReward(const std::shared_ptr<LayerDetail>& layer,
                                                            int onlineRewardId, int rewardId) const {
  if (!layer) throw std::invalid_argument("Layer is null");
  std::shared_ptr<OnlineRewardLayer> entry =
      EntryFor(layer->onlineRewards, &OnlineRewardLayer::onlineRewardId, onlineRewardId);
  return entry ? FirstWithId(entry->rewards, rewardId) : nullptr;
}

std::shared_ptr<LayerDetail> OnlineRewardAsset::GetActiveLayer() const {
  return ActiveLayerOf(layerEnabled, layerGroupId);
}

std::shared_ptr<LayerDetail> OnlineRewardAsset::GetLayerById(int layerId) const {
  return LayerOf(layerEnabled, layerGroupId, layerId);
}

}  // namespace orvix

#include "framework/data/navigation/online_reward_asset.h"

#include <stdexcept>

#include "engine/core/process_reset.h"

namespace orvix {
namespace {

OnlineRewardAsset::LayerEntries& Entries() {
  static engine::ProcessState<OnlineRewardAsset::LayerEntries> entries;
  return entries.Get();
}

std::shared_ptr<RewardDetail> FindBundle(const std::vector<std::shared_ptr<RewardDetail>>& rewards, int rewardId) {
  for (const auto& reward : rewards) {
    if (reward && reward->id == rewardId) return reward;
  }
  return nullptr;
}

}  // namespace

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

void OnlineRewardAsset::SetLayerEntries(LayerEntries entries) { Entries() = std::move(entries); }

std::shared_ptr<OnlineRewardDetail> OnlineRewardAsset::Find(int onlineRewardId) const {
  for (const auto& slot : onlineRewards) {
    if (slot && slot->id == onlineRewardId) return slot;
  }
  return nullptr;
}

std::shared_ptr<RewardDetail> OnlineRewardAsset::FindReward(int onlineRewardId, int rewardId) const {
  std::shared_ptr<OnlineRewardDetail> slot = Find(onlineRewardId);
  return slot ? FindBundle(slot->rewards, rewardId) : nullptr;
}

std::shared_ptr<RewardDetail> OnlineRewardAsset::FindReward(const std::shared_ptr<LayerDetail>& layer,
                                                            int onlineRewardId, int rewardId) const {
  if (!layer) throw std::invalid_argument("Layer is null");
  if (!Entries()) return nullptr;
  for (const auto& entry : Entries()(*layer)) {
    if (entry && entry->onlineRewardId == onlineRewardId) return FindBundle(entry->rewards, rewardId);
  }
  return nullptr;
}

std::shared_ptr<LayerDetail> OnlineRewardAsset::GetActiveLayer() const {
  return layerEnabled ? ActiveLayer(layerGroupId) : nullptr;
}

std::shared_ptr<LayerDetail> OnlineRewardAsset::GetLayerById(int layerId) const {
  if (!layerEnabled || layerGroupId == -1) return nullptr;
  return FindLayer(layerGroupId, layerId);
}

}  // namespace orvix

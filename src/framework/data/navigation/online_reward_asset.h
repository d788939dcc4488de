#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/base_data.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/data/singleton_asset.h"

namespace orvix {

class LayerDetail;

// A slot the player claims after some minutes in the game each day; one of its bundles is drawn for the day.
class OnlineRewardDetail : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<OnlineRewardDetail>& type);

  // "15 minutes"
  std::string ToString() const override { return std::to_string(minutes) + " minutes"; }
  int Seconds() const { return minutes * 60; }

  std::int32_t minutes = 0;
  // The game does not read it.
  std::int32_t serverId = 0;
  std::vector<std::shared_ptr<RewardDetail>> rewards;
};

// A slot's replacement bundles under a content layer.
struct OnlineRewardLayer {
  static void Reflect(engine::TypeInfo<OnlineRewardLayer>& type);

  std::int32_t onlineRewardId = 0;
  std::vector<std::shared_ptr<RewardDetail>> rewards;
};

// The online-time reward slots, in display order.
class OnlineRewardAsset : public SingletonAsset<OnlineRewardAsset> {
 public:
  static void Reflect(engine::TypeInfo<OnlineRewardAsset>& type);

  std::shared_ptr<OnlineRewardDetail> Find(int onlineRewardId) const;
  // The bundle of that id among the slot's own; null when the slot or the bundle is missing.
  std::shared_ptr<RewardDetail> FindReward(int onlineRewardId, int rewardId) const;
  // The bundle of that id in the layer's entry for the slot, or null. Throws std::invalid_argument "Layer is null"
  // without a layer.
  std::shared_ptr<RewardDetail> FindReward(const std::shared_ptr<LayerDetail>& layer, int onlineRewardId,
                                           int rewardId) const;
  std::shared_ptr<LayerDetail> GetActiveLayer() const;
  std::shared_ptr<LayerDetail> GetLayerById(int layerId) const;

  bool layerEnabled = false;
  std::int32_t layerGroupId = -1;
  std::vector<std::shared_ptr<OnlineRewardDetail>> onlineRewards;
};

}  // namespace orvix

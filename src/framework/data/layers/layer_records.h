#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/features/arena_records.h"
#include "framework/data/features/chest_detail.h"
#include "framework/data/rewards/reward_detail.h"
#include "framework/data/schema/cloneable.h"

namespace orvix {

// A chest's replacement content under a layer.
struct ChestLayer : public Cloneable {
  static void Reflect(engine::TypeInfo<ChestLayer>& type);

  ChestLayer() = default;
  // The chest's id and a copy of its content.
  explicit ChestLayer(const ChestDetail& chest);

  std::int32_t chestId = 0;
  std::shared_ptr<ChestContent> content = std::make_shared<ChestContent>();
};

// A season-pass level's replacement rewards under a layer.
struct BattlePassLevelLayer : public Cloneable {
  static void Reflect(engine::TypeInfo<BattlePassLevelLayer>& type);

  BattlePassLevelLayer() = default;
  // The level's number and copies of both bundles.
  explicit BattlePassLevelLayer(const BattlePassLevel& level);

  std::int32_t level = 0;
  std::shared_ptr<RewardDetail> reward;
  std::shared_ptr<RewardDetail> premiumReward;
};

// Reward bundles that apply under one layer.
struct LayerRewardList : public Cloneable {
  static void Reflect(engine::TypeInfo<LayerRewardList>& type);

  std::int32_t layerId = 0;
  std::vector<std::shared_ptr<RewardDetail>> rewards;
};

// A reward bundle tied to one layer.
class LayerRewardDetail : public RewardDetail {
 public:
  static void Reflect(engine::TypeInfo<LayerRewardDetail>& type);

  std::int32_t layerId = 0;
};

}  // namespace orvix

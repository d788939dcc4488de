#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/data/layers/layer_detail.h"
#include "framework/data/layers/layer_records.h"

namespace orvix {

// The active layer of every layer stat while the game runs. The game-action hub refreshes a stat's entry
// whenever the stat changes; until then features see no layer. Main thread only.
class LayerHelper {
 public:
  // Null when the stat has no entry or no layer reached.
  static std::shared_ptr<LayerDetail> GetActiveLayer(int statId);
  // Reads the player's stat, truncated to a whole number, and keeps the layer it reaches (or null).
  static void UpdateActiveLayer(int statId);
  // The rewards of the first list of that layer, or null.
  static const std::vector<std::shared_ptr<RewardDetail>>* GetRewards(
      const std::vector<std::shared_ptr<LayerRewardList>>& layerRewards, int layerId);

  // Stat id to its active layer; an entry may hold null.
  static std::map<int, std::shared_ptr<LayerDetail>>& activeLayers();
};

}  // namespace orvix

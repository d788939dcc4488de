#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/features/arena_records.h"
#include "framework/data/singleton_asset.h"

namespace orvix {

class LayerDetail;
struct BattlePassLevelLayer;

// The season pass and the leagues with their end-of-season rewards.
class ArenaAsset : public SingletonAsset<ArenaAsset> {
 public:
  static void Reflect(engine::TypeInfo<ArenaAsset>& type);

  std::int32_t MaxLevel() const { return finalLevel ? finalLevel->level : 0; }
  std::shared_ptr<LeagueDetail> FindLeague(int league) const;
  // Only an exact stat value finds a league.
  std::shared_ptr<LeagueDetail> FindLeagueByStatValue(int statValue) const;
  std::shared_ptr<BattlePassLevel> FindLevel(int level) const { return FindPassLevel(levels, level); }

  std::shared_ptr<LayerDetail> GetActiveLayer() const;
  std::shared_ptr<LayerDetail> GetLayerById(int layerId) const;
  // The layer's override of the pass level, following the layer's arena link once; null when layers are off.
  std::shared_ptr<BattlePassLevelLayer> GetLevelLayer(const std::shared_ptr<LayerDetail>& layer, int level) const;

  std::int32_t leagueStatId = -1;
  // Days, when seasons are counted locally.
  std::int32_t seasonDuration = 30;
  std::vector<std::shared_ptr<LeagueDetail>> leagues;
  // The experience stat of the pass.
  std::int32_t requireStatId = -1;
  // Its value 1 means the premium pass is owned.
  std::int32_t premiumStatId = -1;
  // "{0}" takes the requireValue of the player's current level.
  std::string requireDescription;
  BattlePassLevels levels;
  std::shared_ptr<BattlePassLevel> finalLevel = std::make_shared<BattlePassLevel>();
  bool layerEnabled = false;
  std::int32_t layerGroupId = -1;
};

}  // namespace orvix

/*
 * Lists the fields of the league and season-pass records for reflection, and implements how pass
 * levels are copied and how records are found. The finders scan a vector from the front, skip null
 * entries and return null when nothing matches, so callers must check the result. Layered content
 * is reached through the asset: its layerEnabled and layerGroupId choose a layer, and
 * GetLevelLayer then picks that layer's entry for one pass level.
 */
#include "framework/data/features/arena_records.h"

#include "framework/data/features/arena_asset.h"
#include "framework/data/features/clone_records.h"
#include "framework/data/layers/feature_layers.h"
#include "framework/data/layers/layer_detail.h"
#include "framework/data/layers/layer_records.h"

namespace orvix {

void LeagueDetail::Reflect(engine::TypeInfo<LeagueDetail>& type) {
  type.Base<Cloneable>()
      .Field("name", &LeagueDetail::name)
      .Field("displayName", &LeagueDetail::displayName)
      .Field("league", &LeagueDetail::league)
      .Field("statValue", &LeagueDetail::statValue)
      .Field("reward", &LeagueDetail::reward);
}

// league stays 0 and reward stays null here, so both must be set separately before the record is
// complete.
LeagueDetail::LeagueDetail(const ProgressDetail& progress)
    : name(progress.name), displayName(progress.displayName), statValue(progress.statValue) {}

void BattlePassLevel::Reflect(engine::TypeInfo<BattlePassLevel>& type) {
  type.Field("level", &BattlePassLevel::level)
      .Field("requireValue", &BattlePassLevel::requireValue)
      .Field("reward", &BattlePassLevel::reward)
      .Field("premiumReward", &BattlePassLevel::premiumReward);
}

// In level(level) the member is set from the parameter of the same name. Both bundles exist from
// the start, so a new level has no null rewards.
BattlePassLevel::BattlePassLevel(std::int32_t level)
    : level(level),
      reward(std::make_shared<RewardDetail>("Reward")),
      premiumReward(std::make_shared<RewardDetail>("Premium Reward")) {}

std::shared_ptr<BattlePassLevel> BattlePassLevel::Clone() const {
  auto copy = std::make_shared<BattlePassLevel>(level);
  copy->requireValue = requireValue;
  // This replaces the empty bundle the constructor made, so a level whose reward is null is copied
  // with a null reward, not an empty one.
  copy->reward = CloneRecord(reward);
  copy->premiumReward = CloneRecord(premiumReward);
  return copy;
}

std::string BattlePassLevel::ToString() const { return "Level " + std::to_string(level); }

// Compares the stored number, not the position, so the levels need no sorting and may have gaps.
std::shared_ptr<BattlePassLevel> FindPassLevel(const BattlePassLevels& levels, int level) {
  for (const auto& entry : levels) {
    if (entry && entry->level == level) return entry;
  }
  return nullptr;
}

void BattlePassSeason::Reflect(engine::TypeInfo<BattlePassSeason>& type) {
  type.Base<BaseData>()
      .Field("requireStatId", &BattlePassSeason::requireStatId)
      .Field("premiumStatId", &BattlePassSeason::premiumStatId)
      .Field("requireDescription", &BattlePassSeason::requireDescription)
      .Field("levels", &BattlePassSeason::levels)
      .Field("finalLevel", &BattlePassSeason::finalLevel);
}

void ArenaAsset::Reflect(engine::TypeInfo<ArenaAsset>& type) {
  type.Field("leagueStatId", &ArenaAsset::leagueStatId)
      .Field("seasonDuration", &ArenaAsset::seasonDuration)
      .Field("leagues", &ArenaAsset::leagues)
      .Field("requireStatId", &ArenaAsset::requireStatId)
      .Field("premiumStatId", &ArenaAsset::premiumStatId)
      .Field("requireDescription", &ArenaAsset::requireDescription)
      .Field("levels", &ArenaAsset::levels)
      .Field("finalLevel", &ArenaAsset::finalLevel)
      .Field("layerEnabled", &ArenaAsset::layerEnabled)
      .Field("layerGroupId", &ArenaAsset::layerGroupId);
}

std::shared_ptr<LeagueDetail> ArenaAsset::FindLeague(int league) const {
  for (const auto& entry : leagues) {
    if (entry && entry->league == league) return entry;
  }
  return nullptr;
}

// With stat values 0, 10 and 20, asking for 15 gives null and not the league at 10.
std::shared_ptr<LeagueDetail> ArenaAsset::FindLeagueByStatValue(int statValue) const {
  for (const auto& entry : leagues) {
    if (entry && entry->statValue == statValue) return entry;
  }
  return nullptr;
}

std::shared_ptr<LayerDetail> ArenaAsset::GetActiveLayer() const { return ActiveLayerOf(layerEnabled, layerGroupId); }

std::shared_ptr<LayerDetail> ArenaAsset::GetLayerById(int layerId) const {
  return LayerOf(layerEnabled, layerGroupId, layerId);
}

std::shared_ptr<BattlePassLevelLayer> ArenaAsset::GetLevelLayer(const std::shared_ptr<LayerDetail>& layer,
                                                                int level) const {
  if (!layer || !layerEnabled) return nullptr;
  std::shared_ptr<LayerDetail> source = layer;
  // A link of -1 means the layer uses its own pass levels. Any other value is looked up in this
  // asset's layer group. The linked layer's own link is not read: if layer 2 links to 5 and 5
  // links to 7, the entries of 5 are used.
  if (layer->arenaLinkedLayer != -1) {
    source = GetLayerById(layer->arenaLinkedLayer);
    // A link that leads to no layer ends the search; the entries of the linking layer are not used
    // instead.
    if (!source) return nullptr;
  }
  return EntryFor(source->battlePassLevels, &BattlePassLevelLayer::level, level);
}

}  // namespace orvix

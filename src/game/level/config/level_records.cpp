/*
 * Registers the fields of the level records under fixed string names. Both level kinds name
 * BaseLevelConfig as their base, so the shared fields are registered once there and each kind adds
 * only what is its own.
 */
#include "game/level/config/level_records.h"

namespace game {

void LevelDetail::Reflect(engine::TypeInfo<LevelDetail>& type) {
  type.Base<orvix::BaseData>()
      .Field("tileID", &LevelDetail::tileID)
      .Field("amount", &LevelDetail::amount)
      .Field("isHide", &LevelDetail::isHide);
}

// levelDetails is a list of shared pointers; the entries' own fields come from LevelDetail's
// registration above.
void BaseLevelConfig::Reflect(engine::TypeInfo<BaseLevelConfig>& type) {
  type.Base<orvix::BaseData>()
      .Field("levelTime", &BaseLevelConfig::levelTime)
      .Field("breakAdsShowCount", &BaseLevelConfig::breakAdsShowCount)
      .Field("objectScale", &BaseLevelConfig::objectScale)
      .Field("levelDetails", &BaseLevelConfig::levelDetails);
}

void LevelConfig::Reflect(engine::TypeInfo<LevelConfig>& type) {
  type.Base<BaseLevelConfig>().Field("level", &LevelConfig::level);
}

void DailyPuzzleConfig::Reflect(engine::TypeInfo<DailyPuzzleConfig>& type) {
  type.Base<BaseLevelConfig>().Field("day", &DailyPuzzleConfig::day).Field("isRandom", &DailyPuzzleConfig::isRandom);
}

}  // namespace game

/*
 * Registers the fields of the tile records under fixed string names. UnlockTileConfig pairs a
 * player level with a list of elements that each carry one tileID; whether that id matches a
 * TileConfig is not checked here.
 */
#include "game/level/config/tile_records.h"

namespace game {

void TileConfig::Reflect(engine::TypeInfo<TileConfig>& type) {
  type.Base<orvix::BaseData>().Field("tileID", &TileConfig::tileID).Field("sprite", &TileConfig::sprite);
}

void UnlockTileElementConfig::Reflect(engine::TypeInfo<UnlockTileElementConfig>& type) {
  type.Base<orvix::BaseData>().Field("tileID", &UnlockTileElementConfig::tileID);
}

void UnlockTileConfig::Reflect(engine::TypeInfo<UnlockTileConfig>& type) {
  type.Base<orvix::BaseData>().Field("level", &UnlockTileConfig::level).Field("tiles", &UnlockTileConfig::tiles);
}

}  // namespace game

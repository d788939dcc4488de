#pragma once

#include <memory>

#include "engine/core/reflection.h"
#include "framework/data/singleton_component.h"
#include "game/level/config/tile_records.h"

namespace game {

// Finds the tile sets around the player's level: the next one to unlock and the one before it. The next one is
// looked up again only when the level has changed since the last lookup.
class NewContentController : public orvix::SingletonComponent<NewContentController> {
 public:
  static void Reflect(engine::TypeInfo<NewContentController>& type);

  // Whether a tile set still waits above the player's level.
  bool CheckUnlockTile();
  // The set with the smallest level above the player's (the first of equal levels); null when none.
  std::shared_ptr<UnlockTileConfig> GetUnlockTileConfig();
  // The set with the largest level below the next set's (the first of equal levels); null when none.
  std::shared_ptr<UnlockTileConfig> GetPreUnlockTileConfig();

  int lastLevelGetConfig = -1;
  std::shared_ptr<UnlockTileConfig> lastTileUnlockConfig;
  int lastLevelGetPreConfig = -1;
  std::shared_ptr<UnlockTileConfig> lastPreTileUnlockConfig;
};

}  // namespace game

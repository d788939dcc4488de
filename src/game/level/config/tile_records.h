#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "engine/core/reflection.h"
#include "framework/data/base_data.h"

namespace game {

// A tile kind and the face every item of that kind shows.
class TileConfig : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<TileConfig>& type);

  int tileID = 0;
  engine::SpriteName sprite;
};

class UnlockTileElementConfig : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<UnlockTileElementConfig>& type);

  int tileID = 0;
};

// The tile kinds random entries may draw from this player level on.
class UnlockTileConfig : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<UnlockTileConfig>& type);

  int level = 0;
  std::vector<std::shared_ptr<UnlockTileElementConfig>> tiles;
};

}  // namespace game

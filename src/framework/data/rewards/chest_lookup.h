#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/canvas/sprite_info.h"

namespace orvix {

// A chest record; defined with the chest asset.
class ChestDetail;

// What reward widgets and grant results show of a chest.
struct ChestFacts {
  std::string name;
  std::string displayName;
  engine::SpriteName icon;
  engine::SpriteName keyIcon;
};

// How rewards reach the chest catalogue. The chest asset installs it; until then no chest is found.
struct ChestLookup {
  std::function<std::shared_ptr<ChestDetail>(int chestId)> find;
  std::function<ChestFacts(const ChestDetail& chest)> factsOf;
};

void SetChestLookup(ChestLookup lookup);

// Null when the chest is unknown.
std::shared_ptr<ChestDetail> FindChest(int chestId);
// Empty facts until the chest asset is installed.
ChestFacts FactsOf(const ChestDetail& chest);

}  // namespace orvix

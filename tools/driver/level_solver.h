#pragma once

#include <glm/vec2.hpp>

#include <map>
#include <optional>
#include <vector>

namespace game {
class GameManager;
class ItemController;
}  // namespace game

namespace driver {

// A tile the player can see, and the window pixel at which a finger takes it.
struct VisibleTile {
  game::ItemController* item = nullptr;
  glm::vec2 pixels{0};
  float height = 0;
};

// Picks as a careful player would, from what the camera shows: a tile counts only when a ray from the camera through
// a point of its top face meets it first and no part of the canvas lies over that point.
class LevelSolver {
 public:
  explicit LevelSolver(game::GameManager& manager) : manager_(manager) {}

  std::vector<VisibleTile> VisibleTiles() const;
  // The pick that keeps the tray safest: one that completes a kind when it can, else one that brings a kind whose
  // other copies show closer to a match. None when every visible pick would fill the tray without a match.
  std::optional<VisibleTile> Choose() const;
  // Tiles of each kind in the tray.
  std::map<int, int> TrayKinds() const;
  int FreeSlots() const;
  // Pile tiles that lie outside the basket's edge markers.
  int Escaped() const;
  // Whether every tile of the pile has come to rest.
  bool Still() const;

 private:
  std::optional<glm::vec2> TouchPoint(const game::ItemController& item) const;

  game::GameManager& manager_;
};

}  // namespace driver

#include "level_solver.h"

#include <glm/glm.hpp>

#include <algorithm>

#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/physics/components/collider.h"
#include "engine/physics/components/physics_scene.h"
#include "engine/physics/components/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene_render/scene_camera.h"
#include "game/level/play/basket_set_edge.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"

namespace driver {
namespace {

// The picking cast of the level: a thin sphere from the camera.
constexpr float kCastRadius = 0.1f;
constexpr float kCastDistance = 100;
// Points across a tile's middle, as shares of its half size, tried in turn: the middle first, then toward the
// corners. Seen from above they cover what shows of a tile lying flat and the thin edge of one standing up.
constexpr glm::vec2 kFacePoints[] = {{0, 0},     {0.5f, 0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f},
                                     {0.75f, 0}, {-0.75f, 0},  {0, 0.75f},    {0, -0.75f}};
// Half the size of a tile's box in its own frame.
constexpr glm::vec2 kHalfFace{1.f, 1.f};

}  // namespace

std::optional<glm::vec2> LevelSolver::TouchPoint(const game::ItemController& item) const {
  engine::SceneCamera* camera = manager_.mainCamera ? manager_.mainCamera.Get() : engine::SceneCamera::Main();
  if (!camera) return std::nullopt;
  const engine::SceneObject& object = item.Owner();
  const glm::vec2 screenSize = engine::CanvasSystem::Get().ScreenSize();
  const glm::vec2 origin = engine::CanvasSystem::Get().ScreenOrigin();
  const engine::CanvasInput& input = engine::CanvasSystem::Get().Input();
  for (glm::vec2 share : kFacePoints) {
    const glm::vec3 local(share.x * kHalfFace.x, 0, share.y * kHalfFace.y);
    const glm::vec3 world = object.TransformPoint(local);
    const glm::vec2 screen = glm::vec2(camera->WorldToScreenPoint(screenSize, world));
    if (screen.x < 0 || screen.y < 0 || screen.x > screenSize.x || screen.y > screenSize.y) continue;
    if (input.IsOverCanvas(screen + origin)) continue;
    const engine::Ray ray = camera->ScreenPointToRay(screenSize, screen);
    auto hit = engine::PhysicsScene::SphereCast(ray.origin, ray.direction, kCastDistance, kCastRadius);
    if (!hit) continue;
    const engine::Collider* collider = engine::ColliderOfHit(hit->userValue);
    if (collider && &collider->Owner() == &object) return screen + origin;
  }
  return std::nullopt;
}

std::vector<VisibleTile> LevelSolver::VisibleTiles() const {
  std::vector<VisibleTile> tiles;
  for (const engine::Handle<game::ItemController>& handle : manager_.items) {
    game::ItemController* item = handle.Get();
    if (!item || item->inBox || !item->InPile() || !item->Owner().ActiveInHierarchy()) continue;
    if (std::optional<glm::vec2> pixels = TouchPoint(*item)) {
      tiles.push_back({item, *pixels, item->Owner().Position().y});
    }
  }
  return tiles;
}

std::map<int, int> LevelSolver::TrayKinds() const {
  std::map<int, int> kinds;
  for (const engine::Handle<game::ItemController>& item : manager_.itemBox) {
    if (item) ++kinds[item->id];
  }
  return kinds;
}

int LevelSolver::FreeSlots() const { return manager_.SlotCount() - static_cast<int>(manager_.itemBox.size()); }

int LevelSolver::Escaped() const {
  const game::BasketSetEdge* basket = game::BasketSetEdge::Ins();
  if (!basket || !basket->leftEdge || !basket->rightEdge || !basket->topEdge || !basket->botEdge) return 0;
  const float left = basket->leftEdge->Position().x, right = basket->rightEdge->Position().x;
  const float top = basket->topEdge->Position().z, bottom = basket->botEdge->Position().z;
  int escaped = 0;
  for (const engine::Handle<game::ItemController>& item : manager_.items) {
    if (!item || item->inBox || !item->InPile()) continue;
    const glm::vec3 at = item->Owner().Position();
    if (at.x < left || at.x > right || at.z < bottom || at.z > top || at.y < -1) ++escaped;
  }
  return escaped;
}

bool LevelSolver::Still() const {
  for (const engine::Handle<game::ItemController>& item : manager_.items) {
    if (!item || item->inBox || !item->InPile() || !item->rigid) continue;
    if (!item->rigid->IsSleeping()) return false;
  }
  return true;
}

std::optional<VisibleTile> LevelSolver::Choose() const {
  const std::vector<VisibleTile> tiles = VisibleTiles();
  if (tiles.empty()) return std::nullopt;
  const std::map<int, int> tray = TrayKinds();
  const int free = FreeSlots();
  std::map<int, std::vector<const VisibleTile*>> shown;
  for (const VisibleTile& tile : tiles) shown[tile.item->id].push_back(&tile);
  for (auto& [kind, list] : shown) {
    // The highest first: taking it uncovers the most.
    std::sort(list.begin(), list.end(),
              [](const VisibleTile* a, const VisibleTile* b) { return a->height > b->height; });
  }

  // A kind that can be completed now, with the fewest picks; then the kind nearest a match; a pick that would fill
  // the tray without completing anything is the last resort and is left to the caller.
  const VisibleTile* best = nullptr;
  double bestScore = -1e9;
  for (const auto& [kind, list] : shown) {
    const int inTray = tray.contains(kind) ? tray.at(kind) : 0;
    const int need = std::max(1, 3 - inTray);
    const int visible = static_cast<int>(list.size());
    const bool completes = visible >= need && need <= free;
    const bool fillsTray = !completes && free <= 1;
    if (fillsTray) continue;
    double score = 0;
    if (completes) {
      score = 1000 - 100 * need;
    } else {
      // Fewer missing copies and more free slots after the pick are safer.
      const int missing = need - visible;
      score = 100 * inTray + 10 * visible - 40 * missing;
      if (free - 1 < missing + 1) score -= 500;
    }
    if (score > bestScore) bestScore = score, best = list.front();
  }
  if (!best) return std::nullopt;
  return *best;
}

}  // namespace driver

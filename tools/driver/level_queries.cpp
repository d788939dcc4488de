// The driver's commands that read the running level as the screen shows it, and change nothing: the tiles a player
// sees, the tray's slots from left to right, and the level's clock, stars and boosters.

#include <algorithm>
#include <cmath>

#include "driver.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/level/hud/ui_timer.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"
#include "game/state/currency_facade.h"
#include "level_solver.h"

namespace driver {
namespace {

double Rounded(double value) { return std::round(value * 10) / 10; }

}  // namespace

// Each tile a finger can take now: its kind, the screen point (as `tap X Y` takes it) and whether it is highlighted.
Answer Driver::Tiles(const Arguments& arguments) {
  if (!arguments.empty()) return Answer::Fail("usage: tiles");
  game::GameManager* manager = game::GameBroker::GetGameManager();
  if (!manager) return Answer::Fail("no level is running");
  engine::Value tiles = engine::Value::MakeArray();
  for (const VisibleTile& tile : LevelSolver(*manager).VisibleTiles()) {
    const glm::vec2 point = PixelsToPoint(tile.pixels);
    engine::Value entry = engine::Value::MakeObject();
    entry["kind"] = tile.item->id;
    entry["id"] = tile.item->inGameId;
    entry["x"] = Rounded(point.x);
    entry["y"] = Rounded(point.y);
    entry["outlined"] = tile.item->Outline();
    tiles.Append(std::move(entry));
  }
  Answer answer;
  answer.members["tiles"] = std::move(tiles);
  return answer;
}

// The tiles in the tray as they lie, from left to right, and how many slots it has.
Answer Driver::Tray(const Arguments& arguments) {
  if (!arguments.empty()) return Answer::Fail("usage: tray");
  game::GameManager* manager = game::GameBroker::GetGameManager();
  if (!manager) return Answer::Fail("no level is running");
  std::vector<const game::ItemController*> tray;
  for (const engine::Handle<game::ItemController>& item : manager->itemBox) {
    if (item) tray.push_back(item.Get());
  }
  std::ranges::sort(tray, {}, [](const game::ItemController* item) { return item->Owner().Position().x; });
  engine::Value kinds = engine::Value::MakeArray();
  engine::Value xs = engine::Value::MakeArray();
  for (const game::ItemController* item : tray) {
    kinds.Append(item->id);
    xs.Append(Rounded(item->Owner().Position().x));
  }
  Answer answer;
  answer.members["kinds"] = std::move(kinds);
  answer.members["x"] = std::move(xs);
  answer.members["slots"] = manager->SlotCount();
  return answer;
}

// The level's flow, count-down, stars, what is left of the pile and the stock of each booster.
Answer Driver::Game(const Arguments& arguments) {
  if (!arguments.empty()) return Answer::Fail("usage: game");
  game::GameManager* manager = game::GameBroker::GetGameManager();
  if (!manager) return Answer::Fail("no level is running");
  const game::UITimer* timer = engine::World::Get().FindComponent<game::UITimer>();
  const auto inPile = std::ranges::count_if(manager->items, [](const engine::Handle<game::ItemController>& item) {
    return item && !item->inBox && item->Owner().ActiveInHierarchy();
  });
  Answer answer;
  answer.members["ready"] = manager->ReadyToStart();
  answer.members["started"] = manager->Started();
  answer.members["inGame"] = manager->inGame;
  answer.members["items"] = static_cast<int>(manager->items.size());
  answer.members["pile"] = static_cast<int>(inPile);
  answer.members["tray"] = static_cast<int>(manager->itemBox.size());
  answer.members["star"] = manager->star;
  answer.members["seconds"] = timer ? Rounded(timer->Seconds()) : -1.0;
  engine::Value boosters = engine::Value::MakeObject();
  boosters["Hint"] = game::Hint::Value();
  boosters["Shuffle"] = game::Shuffle::Value();
  boosters["ThrowOut"] = game::ThrowOut::Value();
  boosters["Freeze"] = game::Freeze::Value();
  answer.members["boosters"] = std::move(boosters);
  return answer;
}

}  // namespace driver

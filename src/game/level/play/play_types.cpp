/*
 * Enters the level-play components in the engine's type registry, each under a string equal to its
 * class name.
 */
#include "game/level/play/play_types.h"

#include "engine/core/reflection.h"
#include "game/level/play/basket_set_edge.h"
#include "game/level/play/check_ingame_collect.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_item_click.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"
#include "game/level/play/item_outline.h"
#include "game/level/play/item_pool.h"

namespace game {

void RegisterPlayTypes() {
  // The names are plain literals, so renaming a class leaves its registered name unchanged until
  // the string is edited too.
  engine::types::Register<GameBroker>("GameBroker");
  engine::types::Register<CheckIngameCollect>("CheckIngameCollect");
  engine::types::Register<GameManager>("GameManager");
  engine::types::Register<ItemController>("ItemController");
  engine::types::Register<ItemOutline>("ItemOutline");
  engine::types::Register<ItemPool>("ItemPool");
  engine::types::Register<BasketSetEdge>("BasketSetEdge");
  engine::types::Register<GameItemClick>("GameItemClick");
}

}  // namespace game

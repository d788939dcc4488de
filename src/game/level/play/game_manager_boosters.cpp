/*
 * Works out and carries out the boosters on the items in play. CheckHint() answers with a pair of
 * kind and count that AutoMatch() accepts as its argument, with kind -1 meaning nothing to do.
 * ShuffleAllItem() pauses the level, moves the pile and resumes it after two nested waits. The
 * waits are level steps, so entering another level cancels them.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/level/config/game_config.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"

namespace game {

std::array<int, 2> GameManager::CheckHint() {
  const GameConfig* config = GameConfig::Ins();
  const int match = config ? config->matchAmount : 3;
  if (!itemBox.empty()) {
    const int free = SlotCount() - static_cast<int>(itemBox.size());
    for (const engine::Handle<ItemController>& item : itemBox) {
      if (!item) continue;
      const auto ofKind = std::ranges::count_if(
          itemBox, [&](const engine::Handle<ItemController>& other) { return other && other->id == item->id; });
      // With a match of 3 and two free slots, a kind with one copy in the tray needs 2 and is
      // chosen. With one free slot it is passed over, and only a kind already paired fits. The
      // first fitting item in tray order decides.
      const int need = match - static_cast<int>(ofKind);
      if (need <= free) return {item->id, need};
    }
    return {-1, 0};
  }
  if (items.empty()) return {-1, match};
  const engine::Handle<ItemController>& pick =
      items[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(items.size())))];
  return {pick ? pick->id : -1, match};
}

void GameManager::AutoMatch(std::array<int, 2> itemMatch) {
  const int kind = itemMatch[0];
  if (kind == -1) return;
  inHint = true;
  int started = 0;
  for (const engine::Handle<ItemController>& item : items) {
    if (started >= itemMatch[1]) break;
    // Copies in the tray are skipped because CheckHint() has already subtracted them from the
    // count.
    if (!item || item->id != kind || item->inBox) continue;
    item->AutoMatch();
    ++started;
  }
  const GameConfig* config = GameConfig::Ins();
  const float wait = config ? config->lightningDuration + config->lightningWaitDuration + 0.1f : 0.1f;
  LevelDelay(wait, false, [this] { inHint = false; });
}

void GameManager::ShuffleAllItem() {
  Pause();
  GameBroker::Notify({"ShuffleItem"});
  const std::vector<engine::Handle<ItemController>> pile = PileItems();
  float minY = 0;
  float maxY = 0;
  for (std::size_t i = 0; i < pile.size(); ++i) {
    const float y = pile[i]->Owner().LocalPosition().y;
    // The first item seeds both bounds; starting from 0 would stretch the range of a pile that
    // lies wholly above or below it.
    minY = i == 0 ? y : std::min(minY, y);
    maxY = i == 0 ? y : std::max(maxY, y);
  }
  for (const engine::Handle<ItemController>& item : pile) item->ShuffleMove(minY, maxY);
  const GameConfig* config = GameConfig::Ins();
  const float duration = config ? config->itemShuffleDuration : 0.f;
  const float chain = config ? config->itemShuffleChainDuration : 0.f;
  const float wave = config ? config->itemRotateDuration + config->itemRotateChainDuration : 0.f;
  // A pile spread over more than 0.5 waits longer: a duration of 1 and a chain of 0.5 give 1 + 2 *
  // 0.5 + 1 = 3 seconds, while a flat pile waits 1.
  const float wait = duration + (maxY - minY > 0.5f ? 2 * chain + 1 : 0.f);
  LevelDelay(wait, false, [this, wave] {
    GameBroker::ResetItemsRotate();
    // The upright wave is waited for here, so that a new level cancels the end of the shuffle too.
    LevelDelay(wave, false, [this] {
      GameBroker::Notify({"ShuffleItem"});
      Resume();
    });
  });
}

}  // namespace game

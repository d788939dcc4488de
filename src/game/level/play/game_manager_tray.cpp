/*
 * Runs the tray: picked items get slots, a complete set of one kind is cleared with its feedback,
 * and the level stops or resumes. AddBox assigns the slot, starts the flight and tests for a
 * match; a match goes on through delayed calls to MatchItem and PlayMatchFeedback. Each item
 * carries two slots: realIndexInBox closes the gap as soon as a set is taken out, while indexInBox
 * keeps the old layout on screen until the match animation ends. The itemBox list is in pick
 * order, not slot order.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene_render/mesh_renderer.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/effects/match_animation.h"
#include "game/level/effects/ui_butterfly_effect_pool.h"
#include "game/level/effects/ui_sun_butterfly_effect_pool.h"
#include "game/level/effects/ui_tile_match_sprite.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_item_click.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"
#include "game/screens/popups/level_failed_popup.h"

namespace game {

namespace {

// Falls back to sets of three while no config instance exists.
int MatchAmount() {
  const GameConfig* config = GameConfig::Ins();
  return config ? config->matchAmount : 3;
}

// One more than the largest slot of the kind, or of all when the tray holds none of it; 0 for an empty tray.
int NextSlot(const std::vector<engine::Handle<ItemController>>& tray, int kind, int ItemController::* slot) {
  // With kinds A, A, B in slots 0, 1, 2, a new A gets 2 (B is shifted later by AddBox) and a new C
  // gets 3.
  int ofKind = -1;
  int ofAll = -1;
  for (const engine::Handle<ItemController>& other : tray) {
    if (!other) continue;
    ofAll = std::max(ofAll, (*other).*slot);
    if (other->id == kind) ofKind = std::max(ofKind, (*other).*slot);
  }
  return (ofKind >= 0 ? ofKind : ofAll) + 1;
}

}  // namespace

int GameManager::SlotCount() const { return box ? box->ChildCount() : 0; }

// The index is clamped because indexInBox can run past the last slot: it still counts a matched
// set that is being animated, although itemBox has already dropped it. Without a box the offset
// alone is returned.
glm::vec3 GameManager::SlotPosition(int index) const {
  const int slots = SlotCount();
  if (slots == 0) return boxOffset;
  return box->Child(std::clamp(index, 0, slots - 1)).Position() + boxOffset;
}

// Returns true when the item completes a set. On false, the caller has to send CheckHint itself if
// it wants one.
bool GameManager::AddBox(ItemController& item) {
  const int real = NextSlot(itemBox, item.id, &ItemController::realIndexInBox);
  const int shown = NextSlot(itemBox, item.id, &ItemController::indexInBox);
  item.realIndexInBox = real;
  item.indexInBox = shown;
  item.Move(true);
  // Makes room by shifting whatever sits at or behind the new slot. The item joins itemBox only
  // afterwards, otherwise it would shift itself too. The raised indexInBox is what makes the
  // neighbours slide, as their Update compares it with curIndexInBox.
  for (const engine::Handle<ItemController>& other : itemBox) {
    if (!other) continue;
    if (other->realIndexInBox >= real) ++other->realIndexInBox;
    if (other->indexInBox >= shown) ++other->indexInBox;
  }
  itemBox.emplace_back(item);

  std::vector<engine::Handle<ItemController>> candidates;
  for (const engine::Handle<ItemController>& other : itemBox) {
    if (other && other->id == item.id) candidates.push_back(other);
  }
  // The match is tested before the tray's size, so an item that completes a set in the last free
  // slot does not lose the level.
  if (static_cast<int>(candidates.size()) != MatchAmount()) {
    if (static_cast<int>(itemBox.size()) >= SlotCount()) {
      // No pick may follow a full tray; the failed popup pauses the level when it shows.
      inGame = false;
      LevelFailedPopup::Show(LevelLoseType::OutBox);
    }
    return false;
  }

  ++waitForAnim;
  int lowest = candidates.front()->realIndexInBox;
  for (const engine::Handle<ItemController>& matched : candidates) {
    lowest = std::min(lowest, matched->realIndexInBox);
    if (gameItemClick) gameItemClick->RemoveObj(*matched);
    // Only matched items leave this list. An item waiting in the tray stays in it, so CleanBox can
    // send it back to the pile without listing it again.
    auto found = std::ranges::find_if(items, [&](const engine::Handle<ItemController>& other) {
      return other && other->inGameId == matched->inGameId;
    });
    if (found != items.end()) items.erase(found);
  }
  // Empty handles are dropped along with the kind, which is why the loop below can dereference
  // without a test.
  std::erase_if(itemBox,
                [kind = item.id](const engine::Handle<ItemController>& other) { return !other || other->id == kind; });
  LevelDelay(0.1f, true, [] { GameBroker::Notify({"CheckHint"}); });
  const int count = static_cast<int>(candidates.size());
  // Closes the gap in the real slots only. With a set of three in slots 0 to 2 and another item in
  // 3, that item's real slot becomes 0 while indexInBox stays 3, so it does not slide under the
  // set still on show.
  for (const engine::Handle<ItemController>& other : itemBox) {
    if (other->realIndexInBox > lowest) other->realIndexInBox -= count;
  }
  const GameConfig* config = GameConfig::Ins();
  const float wait = config ? config->itemMoveDuration + config->itemScaleDuration : 0.f;
  // The handles are captured by value, since itemBox no longer holds the set when the call runs.
  LevelDelay(wait, true, [this, candidates] { MatchItem(candidates); });
  return true;
}

// Handles may have emptied during the delay, so they are filtered first. The set gathers at its
// middle item, index 1 of three.
void GameManager::MatchItem(std::vector<engine::Handle<ItemController>> itemList) {
  std::erase_if(itemList, [](const engine::Handle<ItemController>& item) { return !item; });
  if (itemList.empty()) return;
  const glm::vec3 position = itemList[itemList.size() / 2]->Owner().Position();
  // Stored now for PlayMatchFeedback, which reads it after the animation to place the screen
  // effects.
  matchPosition = ToScreenPoint(position);
  const float wait = matchAnimation ? matchAnimation->TotalDuration() : 0.f;
  if (matchAnimation) matchAnimation->AnimateMatch(itemList, position);
  LevelDelay(wait, false, [this, itemList, position] {
    // From here the shown slots agree with the real ones, and each remaining item whose slot
    // changed slides over in its next Update.
    for (const engine::Handle<ItemController>& other : itemBox) {
      if (other) other->indexInBox = other->realIndexInBox;
    }
    for (const engine::Handle<ItemController>& matched : itemList) {
      if (matched) matched->Owner().SetActive(false);
    }
    PlayMatchFeedback(itemList, position);
  });
}

void GameManager::PlayMatchFeedback(const std::vector<engine::Handle<ItemController>>& itemList, glm::vec3 position) {
  if (matchPartical) {
    // The scene's own particle object serves as a template and is left untouched; the copy shares
    // its parent and rotation.
    engine::SceneObject& original = matchPartical->Owner();
    engine::SceneObject& copy = engine::scene::Clone(original, original.Parent());
    copy.SetPosition(position);
    copy.SetRotation(original.Rotation());
    copy.SetActive(true);
    if (auto* burst = copy.GetComponent<engine::ParticleSystem>()) {
      // Each match makes its own copy; it goes once it has played.
      if (burst->stopAction == engine::StopAction::None) burst->stopAction = engine::StopAction::Destroy;
      burst->Play();
    }
  }
  const glm::vec2 screen(matchPosition);
  engine::SpriteName sprite;
  // The set's items are inactive by now but still hold their picture; if the first handle is
  // empty, Match gets a default sprite name.
  if (!itemList.empty() && itemList.front() && itemList.front()->spriteRender) {
    sprite = itemList.front()->spriteRender->frontPicture;
  }
  if (UITileMatchSprite* picture = UITileMatchSprite::Ins()) picture->Match(screen, sprite);
  if (UISunButterflyEffectPool* suns = UISunButterflyEffectPool::Ins()) suns->Match(screen);
  if (UIButterflyEffectPool* butterflies = UIButterflyEffectPool::Ins()) butterflies->Match(screen);
  GameBroker::Notify({"Match"});
  if (SoundManager* sound = SoundManager::Ins()) sound->PlayOneShot(SFXDefine::kMatch3);
  GameBroker::Notify({keyNotifi});
}

// Empties the tray back into the pile. ReturnToPool leaves itemBox alone, so the loop can run over
// it and the list is cleared once afterwards.
void GameManager::CleanBox() {
  for (const engine::Handle<ItemController>& item : itemBox) {
    if (item) item->ReturnToPool();
  }
  itemBox.clear();
  if (!inGame) {
    // Set before Resume, so that the flag is already up while Resume runs.
    continueFromLose = true;
    Resume();
  }
  LevelDelay(0.1f, true, [] { GameBroker::Notify({"CheckHint"}); });
}

void GameManager::AddItemForTutorial3() {
  static constexpr int kPositions[] = {12, 13, 23};
  const int count = static_cast<int>(items.size());
  // The highest position used is 23, counted from zero, hence at least 24 items.
  if (count < 24) {
    engine::LogError("GameManager: the level-3 tutorial needs 24 items, the level has {}", count);
    return;
  }
  // Three of a kind would match at once and leave the tutorial nothing to show: the next item of another kind
  // stands in for the third.
  const int limit = MatchAmount() - 1;
  std::vector<engine::Handle<ItemController>> chosen;
  for (int position : kPositions) {
    // Searches forward from the wanted position and wraps round: with 24 items, position 23 is
    // followed by 0. One full lap without a fit leaves that pick out.
    for (int step = 0; step < count; ++step) {
      const engine::Handle<ItemController>& candidate = items[static_cast<std::size_t>((position + step) % count)];
      if (!candidate || candidate->inBox || std::ranges::find(chosen, candidate) != chosen.end()) continue;
      const auto sameKind = std::ranges::count_if(
          chosen, [&](const engine::Handle<ItemController>& c) { return c->id == candidate->id; });
      if (sameKind >= limit) continue;
      chosen.push_back(candidate);
      break;
    }
  }
  // Picks are made in full before the first AddBox, because AddBox can erase from items and shift
  // the positions. Going straight to AddBox also skips the tap sound, trail and tutorial events of
  // OnPointerClick.
  for (const engine::Handle<ItemController>& item : chosen) {
    item->inBox = true;
    AddBox(*item);
  }
  LevelDelay(0.1f, true, [] { GameBroker::Notify({"CheckHint"}); });
}

}  // namespace game

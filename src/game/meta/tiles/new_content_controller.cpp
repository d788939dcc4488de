/*
 * Scans the configured tile sets for the ones around the player's level, without relying on their
 * order in the list. The search for the previous set starts from the result of the search for the
 * next one.
 */
#include "game/meta/tiles/new_content_controller.h"

#include "game/level/config/game_config.h"
#include "game/state/user_property.h"

namespace game {

void NewContentController::Reflect(engine::TypeInfo<NewContentController>& type) { type.Base<engine::Component>(); }

bool NewContentController::CheckUnlockTile() { return GetUnlockTileConfig() != nullptr; }

std::shared_ptr<UnlockTileConfig> NewContentController::GetUnlockTileConfig() {
  int level = UserProperty::Level().AsInt();
  // Null is remembered too, so a player above the last set does not cause a new scan on each call.
  if (level == lastLevelGetConfig) return lastTileUnlockConfig;
  lastLevelGetConfig = level;
  lastTileUnlockConfig = nullptr;
  GameConfig* config = GameConfig::Ins();
  if (!config) return nullptr;
  for (const std::shared_ptr<UnlockTileConfig>& unlock : config->unlockTileConfigs) {
    // The level must be strictly higher: with sets at 5, 12 and 20, a player at 12 gets 20.
    if (!unlock || unlock->level <= level) continue;
    if (!lastTileUnlockConfig || unlock->level < lastTileUnlockConfig->level) lastTileUnlockConfig = unlock;
  }
  return lastTileUnlockConfig;
}

std::shared_ptr<UnlockTileConfig> NewContentController::GetPreUnlockTileConfig() {
  std::shared_ptr<UnlockTileConfig> next = GetUnlockTileConfig();
  GameConfig* config = GameConfig::Ins();
  lastLevelGetPreConfig = lastLevelGetConfig;
  lastPreTileUnlockConfig = nullptr;
  if (!next || !config) return nullptr;
  for (const std::shared_ptr<UnlockTileConfig>& unlock : config->unlockTileConfigs) {
    // Measured from the next set, not from the player: if that is 20, the answer is 12. With no
    // next set there is no previous one either.
    if (!unlock || unlock->level >= next->level) continue;
    if (!lastPreTileUnlockConfig || unlock->level > lastPreTileUnlockConfig->level) lastPreTileUnlockConfig = unlock;
  }
  return lastPreTileUnlockConfig;
}

}  // namespace game

/*
 * Decides whether the introduction is over and whether the shop is open. Start caches the remote
 * threshold; before that, the check reads the remote configuration directly, so it can be asked
 * early.
 */
#include "game/state/remote_config_manager.h"

#include "framework/startup/remote_config/remote_config.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/state/user_property.h"

namespace game {

namespace {

// The fallback of 5 equals the field's initial value.
int RemoteLevelCompleteTutorial() { return orvix::RemoteConfig::GetInt(RemoteDefine::kLevelCompleteTutorial, 5); }

}  // namespace

void RemoteConfigManager::Reflect(engine::TypeInfo<RemoteConfigManager>& type) {
  type.Field("levelCompleteTutorial", &RemoteConfigManager::levelCompleteTutorial)
      .Method("IsCompleteNewUserTutorial", &RemoteConfigManager::IsCompleteNewUserTutorial)
      .Method("IsShopActive", &RemoteConfigManager::IsShopActive);
}

void RemoteConfigManager::Start() {
  SingletonComponent::Start();
  levelCompleteTutorial = RemoteLevelCompleteTutorial();
  initComplete = true;
}

bool RemoteConfigManager::IsCompleteNewUserTutorial() const {
  int threshold = initComplete ? levelCompleteTutorial : RemoteLevelCompleteTutorial();
  // Reaching the threshold is enough: with 5, progress 4 is not complete and 5 is.
  return UserProperty::ProgressLevel().AsInt() >= threshold;
}

bool RemoteConfigManager::IsShopActive() const {
  GameConfig* config = GameConfig::Ins();
  // A missing game configuration counts as a closed shop.
  return config && config->isShopActive;
}

}  // namespace game

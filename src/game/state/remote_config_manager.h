#pragma once

#include "engine/core/reflection.h"
#include "framework/data/singleton_component.h"

namespace game {

// Whether the new player's introduction is over, by the completed levels the remote configuration names at start.
class RemoteConfigManager : public orvix::SingletonComponent<RemoteConfigManager> {
 public:
  static void Reflect(engine::TypeInfo<RemoteConfigManager>& type);

  void Start() override;

  bool IsCompleteNewUserTutorial() const;
  bool IsShopActive() const;

  int levelCompleteTutorial = 5;

 private:
  bool initComplete = false;
};

}  // namespace game

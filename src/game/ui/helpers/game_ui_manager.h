#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene_object.h"
#include "framework/data/singleton_component.h"

namespace game {

// Finds the game's master canvas, and flies coin pictures to the coin counter drawn on top.
class GameUIManager : public orvix::SingletonComponent<GameUIManager> {
 public:
  static void Reflect(engine::TypeInfo<GameUIManager>& type);

  static constexpr const char* kMainCanvas = "MainCanvas";
  static constexpr const char* kCoinWidget = "UICurrency - Coin";
  static constexpr const char* kCoinAnim = "CoinAnim";

  // Null while the scene has no object of that name.
  engine::SceneObject* MCanvas();

  static void PlayReceiveCoinAnim(int coinEarn, float timeOneTween);

 private:
  engine::Handle<engine::SceneObject> _mCanvas;
};

}  // namespace game

/*
 * Declares a component that is also an observer, so one object gets both the engine's enable and
 * disable callbacks and the notifications sent to it.
 */
#pragma once

#include <span>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/foundation/notify/observer.h"

namespace game {

// The shuffle booster: throws the pile about while the level is playing.
class UIShuffleButton : public engine::Component, public orvix::IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIShuffleButton>& type);

  void ShuffleBtnClick();
  // The span owns nothing, so code that needs the scope names after the call has to copy them.
  void OnNotify(orvix::IObservable& data, std::span<const std::string> scopes) override;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::Button> shuffleButton;
  engine::Handle<engine::SceneObject> shuffleMask;
  engine::Handle<engine::SceneObject> groupUnlock;
  engine::Handle<engine::SceneObject> groupLock;
  engine::Handle<engine::Text> txtLevel;
};

}  // namespace game

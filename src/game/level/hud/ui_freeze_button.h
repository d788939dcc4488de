#pragma once

#include <span>
#include <string>

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/foundation/notify/observer.h"

namespace game {

class GameManager;
class UITimer;

// The freeze booster: holds the level timer for a while of real time, then thaws it.
class UIFreezeButton : public engine::Component, public orvix::IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIFreezeButton>& type);

  void FreezeBtnClick();
  void StarFreeze();
  void EndGame(GameManager& gameManager);
  void SetAnimator(bool show);
  void OnNotify(orvix::IObservable& data, std::span<const std::string> scopes) override;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::Button> freezeButton;
  engine::Handle<engine::SceneObject> freezeMask;
  engine::Handle<engine::SceneObject> groupUnlock;
  engine::Handle<engine::SceneObject> groupLock;
  engine::Handle<engine::Text> txtLevel;
  engine::Handle<engine::Animator> animatorText;
  engine::Handle<engine::Animator> animatorFreeze;
  engine::Handle<UITimer> timeControler;
  float freezeDuration = 0;

 private:
  engine::Routine C_UnFreeze();
  // Ends a freeze or a thaw at once, the timer left as it stands.
  void StopFreeze();

  engine::Routine thaw_;
};

}  // namespace game

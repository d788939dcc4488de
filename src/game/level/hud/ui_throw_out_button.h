/*
 * Declares the throw-out button's component, which hears the broker in two ways: as an observer
 * through OnNotify and through CheckBox as a bound handler. Each needs its own unsubscription.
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

// A forward declaration is enough, since CheckBox takes only a reference.
class GameManager;

// The throw-out booster: sends the tray back to the pile; usable only while the tray holds something.
class UIThrowOutButton : public engine::Component, public orvix::IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIThrowOutButton>& type);

  void ThrowOutBtnClick();
  void CheckBox(GameManager& gameManager);
  void OnNotify(orvix::IObservable& data, std::span<const std::string> scopes) override;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::Button> throwOutButton;
  engine::Handle<engine::SceneObject> throwOutMask;
  engine::Handle<engine::SceneObject> groupUnlock;
  engine::Handle<engine::SceneObject> groupLock;
  engine::Handle<engine::Text> txtLevel;

 private:
  // Button and mask are switched together here, so exactly one shows when both are assigned.
  void ShowUsable(bool usable);
};

}  // namespace game

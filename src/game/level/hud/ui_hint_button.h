#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/foundation/notify/observer.h"

namespace game {

// The hint booster: completes a kind from the tray, and shows its disabled look while no kind can be completed.
class UIHintButton : public engine::Component, public orvix::IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIHintButton>& type);

  void HintBtnClick();
  void OnNotify(orvix::IObservable& data, std::span<const std::string> scopes) override;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::Button> hintButton;
  engine::Handle<engine::SceneObject> hintMask;
  engine::Handle<engine::SceneObject> groupUnlock;
  engine::Handle<engine::SceneObject> groupLock;
  engine::Handle<engine::Text> txtLevel;

 private:
  // The last hint found: kind id and count; none before the first look.
  std::optional<std::array<int, 2>> itemHint;
};

}  // namespace game
